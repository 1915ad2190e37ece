import QtQuick
import Quibix

// The sticker being previewed large on a lilac stage, the tag chips below it and the stickers of
// the tag that is on, three across.
PanelFrame {
    id: root
    required property UIStickerPreviewPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    Rectangle {
        id: stage
        anchors.top: bar.bottom
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: 260
        radius: Theme.radiusCard
        clip: true
        color: Theme.card
        Stage { anchors.fill: parent; radius: parent.radius; topColor: Theme.stickerStageTop; bottomColor: Theme.stickerStageBottom; podium: false }
        Picture {
            control: root.panel.m_PreviewImage
            width: 220; height: 220
            anchors.centerIn: parent
        }
        Spinner { anchors.centerIn: parent; visible: !root.panel.m_PreviewImage.visible && root.panel.cells.length > 0 }
    }
    TagChipRow {
        id: tagRow
        anchors.top: stage.bottom
        anchors.topMargin: Theme.s12
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: visible ? implicitHeight : 0
        visible: root.panel.m_TagContentParent.visible
        tags: root.panel.tags
    }
    Flickable {
        anchors.top: tagRow.bottom
        anchors.topMargin: Theme.s12
        anchors.bottom: parent.bottom
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        contentHeight: grid.implicitHeight + Theme.s24
        clip: true
        StickerGrid {
            id: grid
            width: parent.width
            Repeater {
                model: root.panel.cells
                StickerTile { required property var modelData; cell: modelData; ring: false; previewIsChoice: true; width: grid.side; height: grid.side }
            }
        }
    }
}
