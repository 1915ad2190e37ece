import QtQuick
import Quibix

// Tracks as rows: cover, song and artist, length; the previewed one glows orange. Below them
// the two choices: no music, or use this song. The stage hides while the sheet is open: above
// the sheet stands the previewed track's cover on a pastel stage, or a note while none plays.
PickerSheet {
    id: root
    required property UIMusicPanel panel
    base: panel
    // As tall as every track above the two buttons, so that none stands half hidden behind them
    // on a short phone and no gap opens between them on a tall one; a longer list scrolls within
    // at most 70% of the screen.
    readonly property real rowsHeight: Math.max(1, root.panel.cells.length) * (72 + Theme.s8) - Theme.s8
    sheetHeight: parent ? Math.min(parent.height * 0.7, headerHeight + rowsHeight + Theme.s12 + buttons.height + Theme.s12) : 500
    readonly property var playing: root.panel.cells.find(cell => cell.m_CheckmarkGO.visible) || null

    aboveSheet: Stage {
        anchors.fill: parent
        podium: false
        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: Theme.s16
            spacing: Theme.s12
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(132, root.height * 0.2); height: width
                radius: Theme.radiusCard
                color: Theme.card
                Rectangle { z: -1; anchors.fill: parent; anchors.topMargin: 3; anchors.bottomMargin: -3; radius: parent.radius; color: Theme.shadow }
                Picture {
                    objectName: "m_PlayingCover"
                    visible: root.playing !== null
                    control: root.playing ? root.playing.m_Thumbnail : null
                    anchors.fill: parent; anchors.margins: Theme.s8
                    fillMode: Image.PreserveAspectCrop
                }
                Image {
                    visible: root.playing === null
                    anchors.centerIn: parent
                    width: 48; height: 48
                    source: Theme.icon("music-note-beamed", Theme.orangeText)
                    sourceSize: Qt.size(96, 96)
                }
            }
            AppText {
                objectName: "m_PlayingSong"
                visible: root.playing !== null
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, root.width - 2 * Theme.margin)
                text: root.playing ? root.playing.m_Song.text : ""
                role: "title"
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
        }
    }

    ListView {
        id: list
        anchors.top: parent.top
        anchors.bottom: buttons.top
        anchors.bottomMargin: Theme.s12
        width: parent.width
        clip: true
        spacing: Theme.s8
        model: root.panel.cells
        delegate: Rectangle {
            id: row
            required property var modelData
            readonly property bool chosen: modelData.m_CheckmarkGO.visible
            objectName: "music_" + modelData.objectName
            width: list.width; height: 72
            radius: Theme.radiusTile
            color: chosen ? Theme.peach : Theme.cell
            Rectangle {
                id: cover
                x: Theme.s8; anchors.verticalCenter: parent.verticalCenter
                width: 56; height: 56; radius: 10; clip: true; color: Theme.card
                Picture { control: row.modelData.m_Thumbnail; anchors.fill: parent }
                Rectangle {
                    anchors.fill: parent; color: Theme.overlay; visible: row.chosen
                    Image { anchors.centerIn: parent; source: Theme.icon("music-note-beamed", "white"); width: 24; height: 24; sourceSize: Qt.size(48, 48) }
                }
            }
            Column {
                anchors.left: cover.right; anchors.leftMargin: Theme.s12
                anchors.right: side.left; anchors.rightMargin: Theme.s8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                AppText { control: row.modelData.m_Song; role: "title"; width: parent.width; elide: Text.ElideRight; wrapMode: Text.NoWrap }
                AppText { control: row.modelData.m_Artist; role: "caption"; width: parent.width; elide: Text.ElideRight; wrapMode: Text.NoWrap; color: Theme.muted }
            }
            Row {
                id: side
                anchors.right: parent.right; anchors.rightMargin: Theme.s12
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.s8
                Rectangle {
                    visible: row.modelData.m_IconNew.visible
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28; height: 20; radius: 10; color: Theme.dotRed
                    Image { anchors.centerIn: parent; source: Theme.icon("stars", "white"); width: 14; height: 14; sourceSize: Qt.size(28, 28) }
                }
                Spinner { visible: row.modelData.m_IconDownloading.visible; running: visible; anchors.verticalCenter: parent.verticalCenter }
                Image {
                    visible: row.modelData.m_IconDownload.visible && !row.modelData.m_IconDownloading.visible
                    anchors.verticalCenter: parent.verticalCenter
                    source: Theme.icon("download", Theme.muted); width: 18; height: 18; sourceSize: Qt.size(36, 36)
                }
                AppText { control: row.modelData.m_Duration; role: "caption"; color: Theme.muted; wrapMode: Text.NoWrap; anchors.verticalCenter: parent.verticalCenter }
            }
            TapHandler { onTapped: if (row.modelData.m_Toggle.interactable) row.modelData.m_Toggle.toggle() }
        }
    }
    Row {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s12
        width: parent.width
        spacing: Theme.s12
        SecondaryButton { control: root.panel.m_ClearMusicBtn; width: (parent.width - Theme.s12) / 2 }
        PrimaryButton { control: root.panel.m_ChangeMusicBtn; width: (parent.width - Theme.s12) / 2 }
    }
}
