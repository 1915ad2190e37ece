import QtQuick
import Quibix

// One category of the store: its title with the count over its set cards.
PanelFrame {
    id: root
    required property UIStickerIpStoreGroupPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    LoopList {
        objectName: "groupList"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        adapter: root.panel.m_ScrollRect
        cellLayout: Component { StoreSetCard {} }
    }
    AvatarPickerView { sheet: root.panel.m_AvatarPicker }
}
