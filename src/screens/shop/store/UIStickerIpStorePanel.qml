import QtQuick
import Quibix

// The store: its tabs as chips, then the list of the tab that is on. The event tab has the
// promotion-code box above its cards, or a friendly empty view.
PanelFrame {
    id: root
    required property UIStickerIpStorePanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    TagChipRow {
        id: chips
        anchors.top: bar.bottom
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        tags: [root.panel.m_ListTagContentHome, root.panel.m_ListTagContent, root.panel.m_ListTagContentCategory]
    }
    Item {
        id: area
        anchors.top: chips.bottom
        anchors.topMargin: Theme.s12
        anchors.bottom: parent.bottom
        x: Theme.margin
        width: parent.width - 2 * Theme.margin

        LoopList {
            objectName: "storeHomeList"
            visible: root.panel.slot === 0
            anchors.fill: parent
            adapter: root.panel.m_ListLoopScrollHome
            cellLayout: Component { StoreRow {} }
        }
        LoopList {
            objectName: "storeCategoryList"
            visible: root.panel.slot === 2
            anchors.fill: parent
            adapter: root.panel.m_ListLoopScrollCategory
            cellLayout: Component { StoreRow {} }
        }
        Item {
            visible: root.panel.slot === 1
            anchors.fill: parent
            Row {
                id: code
                visible: root.panel.m_Promocode.visible
                width: parent.width
                spacing: Theme.s8
                InputField {
                    id: codeField
                    control: root.panel.m_PromocodeInput
                    width: parent.width - redeem.width - Theme.s8
                    onLongPressed: root.panel.OnInputFieldOld()
                }
                SecondaryButton {
                    id: redeem
                    control: root.panel.m_RedeemBtn
                    y: codeField.boxY + (Theme.fieldHeight - height) / 2
                }
            }
            SecondaryButton {
                control: root.panel.m_PasteBtn
                anchors.top: code.bottom
                anchors.topMargin: Theme.s4
                implicitWidth: 96
                z: 2
            }
            LoopList {
                objectName: "storeEventList"
                visible: root.panel.m_EventRoot.visible
                y: root.panel.eventTop
                width: parent.width
                height: parent.height - y
                adapter: root.panel.m_ListLoopScroll
                cellLayout: Component { StoreSetCard {} }
            }
            Column {
                objectName: "m_NoEventRoot"
                visible: root.panel.m_NoEventRoot.visible && !root.panel.m_EventRoot.visible
                y: root.panel.eventTop + Theme.s24
                width: parent.width
                spacing: Theme.s16
                Rectangle {
                    width: 160; height: 160; radius: 80; color: Theme.peach
                    anchors.horizontalCenter: parent.horizontalCenter
                    Image { anchors.fill: parent; anchors.margins: 12; source: Theme.art("mochi-wave"); sourceSize: Qt.size(272, 272); asynchronous: true }
                }
                AppText { control: root.panel.m_NoEventText; width: parent.width; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
            }
        }
    }
    TapHandler { onTapped: root.panel.OnPanelTab(); grabPermissions: PointerHandler.ApprovesTakeOverByAnything; gesturePolicy: TapHandler.DragThreshold }
    AvatarPickerView { sheet: root.panel.m_AvatarPicker }
}
