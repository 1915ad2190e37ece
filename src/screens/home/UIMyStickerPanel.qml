import QtQuick
import Quibix

PanelFrame {
    id: root
    required property UIMyStickerPanel panel
    base: panel

    TopBar {
        id: bar
        title: root.panel.m_PanelTitle.text
        leftButton: root.panel.m_CloseBtn
    }
    Row {
        anchors.top: bar.bottom
        anchors.topMargin: Theme.s16
        x: Theme.margin
        spacing: Theme.cardGap
        EntryTile {
            control: root.panel.m_LineBtn
            width: (root.width - 2 * Theme.margin - Theme.cardGap) / 2
            tint: Theme.mint
            iconName: "chat-square-heart-fill"
        }
        EntryTile {
            control: root.panel.m_GifBtn
            width: (root.width - 2 * Theme.margin - Theme.cardGap) / 2
            tint: Theme.lilac
            iconName: "film"
        }
    }
}
