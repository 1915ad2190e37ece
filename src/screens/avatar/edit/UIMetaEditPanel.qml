import QtQuick
import Quibix

PanelFrame {
    id: root
    required property UIMetaEditPanel panel
    base: panel
    backdrop: Theme.editorStageBottom

    component Cell: ChoiceTile {
        id: cell
        required property UIAvatarAppearanceContent modelData
        objectName: modelData.objectName
        width: (grid.width - 2 * Theme.gridGap) / 3 - 1
        // Room for a name on two lines in every cell, so that a row's cells stay one height.
        height: thumbnail.height + 2 * Theme.s8 + nameText.topPadding + nameText.bottomPadding + Math.ceil(nameMetrics.height * 2)
        chosen: modelData.m_CheckmarkGO.visible
        FontMetrics { id: nameMetrics; font: nameText.font }
        Picture {
            id: thumbnail
            control: cell.modelData.m_Thumbnail
            x: Theme.s8; y: Theme.s8
            // An outfit shows on the whole body: a tall frame, cut from the sides of its square
            // picture where nothing is, so that the figure fills the cell's height.
            width: cell.width - 2 * Theme.s8; height: root.panel.TagHair.checked ? width : Math.round(width * 1.4)
            fillMode: root.panel.TagHair.checked ? Image.PreserveAspectFit : Image.PreserveAspectCrop
            fallbackArt: "mochi-wave"
        }
        Text {
            id: nameText
            textFormat: Text.PlainText
            anchors.top: thumbnail.bottom
            width: cell.width
            topPadding: 4; bottomPadding: Theme.s8; leftPadding: 4; rightPadding: 4
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            // A name too long for one line breaks where the catalogue marks a break between its
            // words (a zero-width space), not inside a word.
            readonly property string name: cell.modelData.m_NameText.text
            text: nameWidth.advanceWidth <= width - leftPadding - rightPadding ? name : name.replace(/\u200b/g, "\n")
            TextMetrics { id: nameWidth; font: nameText.font; text: nameText.name }
            font.family: Theme.fontFamily; font.pixelSize: Theme.caption
            color: Theme.ink
        }
        Spinner { anchors.centerIn: thumbnail; visible: cell.modelData.m_IconDownloading.visible }
        TapHandler { onTapped: cell.modelData.m_ContentBtn.click() }
    }

    component FaceSlider: Column {
        id: s
        required property UISlider control
        width: parent.width
        spacing: Theme.s8
        Item {
            width: parent.width
            height: 20
            Text { textFormat: Text.PlainText; text: s.control.label; font.family: Theme.fontFamily; font.pixelSize: Theme.body; color: Theme.ink }
            Text { textFormat: Text.PlainText; anchors.right: parent.right; text: s.control.number; font.family: Theme.fontFamily; font.pixelSize: Theme.body; color: Theme.muted }
        }
        Item {
            objectName: s.control.objectName
            width: parent.width
            height: Theme.touch
            readonly property real ratio: (s.control.value - s.control.from) / (s.control.to - s.control.from)
            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 6; radius: 3; color: Theme.control }
            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width * parent.ratio; height: 6; radius: 3; color: Theme.orangeBottom }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                x: parent.width * parent.ratio - width / 2
                width: 26; height: 26; radius: 13
                color: "white"
                border.color: Theme.orangeBottom
                border.width: 2
            }
            MouseArea {
                anchors.fill: parent
                function set(mx) { s.control.value = Math.round(s.control.from + Math.max(0, Math.min(1, mx / width)) * (s.control.to - s.control.from)) }
                onPressed: mouse => set(mouse.x)
                onPositionChanged: mouse => set(mouse.x)
            }
        }
    }

    // The stage runs up behind the top bar, which has no band of its own. The view starts just
    // under the bar's title and reaches below the sheet's top edge, so the body it frames stands
    // as tall as the room between them allows, its feet on the podium above the sheet; what the
    // view draws under the feet lies behind the sheet.
    Stage {
        id: stage
        width: parent.width
        height: bar.height + parent.height * 0.46
        topColor: Theme.editorStageTop
        bottomColor: Theme.editorStageBottom
        podiumY: preview.y + preview.height * 0.8
    }
    StageView {
        id: preview
        objectName: "m_MetaPreview"
        y: bar.height - Theme.s16
        width: parent.width
        // The whole-body view frames a selfie avatar from its head: its feet come down to 0.83.
        height: (stage.height - Theme.s16 - y) / 0.86
        stage: root.panel.stage
        MouseArea {
            objectName: "m_MetaSelectable"
            anchors.fill: parent
            onPressed: mouse => root.panel.previewPressed(mouse.x)
            onPositionChanged: mouse => root.panel.previewMoved(mouse.x)
        }
    }
    TopBar {
        id: bar
        title: root.panel.m_PanelTitle.text
        leftButton: root.panel.m_ExitBtn
        rightButton: root.panel.m_NextBtn
    }
    Rectangle {
        id: sheet
        anchors.top: stage.bottom
        anchors.topMargin: -Theme.s16
        anchors.bottom: parent.bottom
        width: parent.width
        radius: Theme.radiusSheet
        color: Theme.card
        TabTrack {
            id: tabs
            y: Theme.s12
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            tabs: [root.panel.m_TagFace, root.panel.TagClothes, root.panel.TagHair]
        }
        Column {
            visible: root.panel.m_TagFace.checked
            anchors.top: tabs.bottom
            anchors.topMargin: Theme.s24
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s24
            FaceSlider { control: root.panel.m_UISliderCheek }
            FaceSlider { control: root.panel.m_UISliderCheekbones }
        }
        Flickable {
            objectName: "m_CellsView"
            visible: !root.panel.m_TagFace.checked
            // One list shows both tabs' cells: each tab, and each opening, starts at its first row.
            readonly property bool hair: root.panel.TagHair.checked
            onHairChanged: contentY = 0
            onVisibleChanged: contentY = 0
            anchors.top: tabs.bottom
            anchors.topMargin: Theme.s12
            anchors.bottom: parent.bottom
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            contentHeight: grid.implicitHeight + Theme.s24
            clip: true
            Flow {
                id: grid
                width: parent.width
                spacing: Theme.gridGap
                Repeater {
                    model: root.panel.TagHair.checked ? root.panel.hairCells : root.panel.clothesCells
                    delegate: Cell {}
                }
            }
        }
    }
}
