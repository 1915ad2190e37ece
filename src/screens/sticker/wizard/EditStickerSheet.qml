import QtQuick
import Quibix

// The chosen stickers over the selection step: the selected one large on the lilac stage with
// its remove buttons, the chosen thumbnails and free slots three across, the random fill and Next.
Item {
    id: root
    required property UIEditStickerOptionList sheet
    anchors.fill: parent
    visible: sheet.shown
    enabled: sheet.interactable

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent; onClicked: root.sheet.m_ExitBtn.click() }
    }
    Rectangle {
        id: card
        width: parent.width
        height: parent.height - 56
        y: parent.height - height + root.sheet.contentY + radius
        radius: Theme.radiusSheet
        color: Theme.card
        MouseArea { anchors.fill: parent } // keeps taps on the sheet
        Rectangle { y: Theme.s12; width: 36; height: 5; radius: 3; color: Theme.handle; anchors.horizontalCenter: parent.horizontalCenter }
        AppText {
            id: title
            control: root.sheet.m_Title
            role: "title"
            y: Theme.s24
            anchors.horizontalCenter: parent.horizontalCenter
        }
        RoundButton { control: root.sheet.m_ExitBtn; anchors.right: parent.right; anchors.top: parent.top; anchors.margins: Theme.s12 }
        Rectangle {
            id: stage
            anchors.top: title.bottom
            anchors.topMargin: Theme.s16
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            // Lower on a short phone, so that a row of the chosen ones and the next one's top show.
            height: Math.max(140, Math.min(200, root.height * 0.24))
            radius: Theme.radiusCard
            clip: true
            color: Theme.card
            Stage { anchors.fill: parent; radius: parent.radius; topColor: Theme.stickerStageTop; bottomColor: Theme.stickerStageBottom; podium: false }
            Picture { control: root.sheet.m_StickerPreview; width: stage.height - 30; height: width; anchors.centerIn: parent }
            AppText {
                control: root.sheet.m_NullTip
                visible: text !== ""
                anchors.centerIn: parent
                color: Theme.muted
            }
            Row {
                anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: Theme.s12
                spacing: Theme.s8
                RoundButton { control: root.sheet.m_RemoveBtn }
            }
        }
        Row {
            id: tools
            anchors.top: stage.bottom
            anchors.topMargin: Theme.s12
            x: Theme.margin
            spacing: Theme.s8
            SecondaryButton { control: root.sheet.m_RemoveAllBtn; implicitHeight: Theme.touch }
            AppButton {
                control: root.sheet.m_RandomBtn
                look: root.sheet.m_RandomBtn.backgroundColor
                textLook: root.sheet.m_RandomBtn.textColor
                implicitHeight: Theme.touch
            }
        }
        Flickable {
            anchors.top: tools.bottom
            anchors.topMargin: Theme.s12
            anchors.bottom: next.top
            anchors.bottomMargin: Theme.s12
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            contentHeight: grid.implicitHeight
            clip: true
            StickerGrid {
                id: grid
                width: parent.width
                Repeater {
                    model: root.sheet.cells
                    ChosenStickerTile { required property var modelData; cell: modelData; width: grid.side; height: grid.side }
                }
            }
        }
        PrimaryButton {
            id: next
            control: root.sheet.m_NextBtn
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.s24 + card.radius
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
        }
    }
}
