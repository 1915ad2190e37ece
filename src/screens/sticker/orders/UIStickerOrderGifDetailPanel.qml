import QtQuick
import Quibix

// One GIF order: its card as the header, the warning about stickers that can no longer be made,
// the stickers three across, and the save bar at the foot.
PanelFrame {
    id: root
    required property UIStickerOrderGifDetailPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn; rightButton: root.panel.m_TipBtn }
    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: foot.top
        width: parent.width
        contentHeight: content.height + Theme.s24
        clip: true
        visible: root.panel.hasOrder
        Column {
            id: content
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s12
            OrderRow { cell: root.panel.m_OrderInfoContent; opens: false; width: parent.width }
            Rectangle {
                visible: root.panel.m_WarningText.visible
                width: parent.width
                height: warning.implicitHeight + Theme.s16
                radius: Theme.radiusTile
                color: Theme.rose
                AppText {
                    id: warning
                    control: root.panel.m_WarningText
                    role: "caption"
                    color: Theme.danger
                    anchors.centerIn: parent
                    width: parent.width - Theme.s24
                }
            }
            StickerGrid {
                id: grid
                width: content.width
                Repeater {
                    model: root.panel.stickerCells
                    GifStickerTile { required property var modelData; cell: modelData; width: grid.side; height: grid.side }
                }
            }
        }
    }
    EmptyList {
        objectName: root.panel.m_EmptyText.objectName
        anchors.centerIn: parent
        visible: root.panel.m_EmptyText.visible
        text: root.panel.m_EmptyText.text
    }
    GifSaveBar {
        id: foot
        anchors.bottom: parent.bottom
        width: parent.width
        hint: root.panel.m_GenerateText
        button: root.panel.m_GenerateGifsBtn
        cells: root.panel.stickerCells
    }
}
