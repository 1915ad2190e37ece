import QtQuick
import Quibix

// The coupon history: two chip tabs, used and expired, over a pager of their coupons.
PanelFrame {
    id: root
    required property UICouponHistoryPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    Row {
        id: tabs
        anchors.top: bar.bottom
        x: Theme.margin
        spacing: Theme.s8
        Repeater {
            model: [root.panel.m_IsUsedTag, root.panel.m_IsExpireTag]
            Rectangle {
                id: chip
                required property ToggleState modelData
                objectName: modelData.objectName
                height: Theme.tabHeight
                width: label.implicitWidth + 2 * Theme.s16
                radius: height / 2
                color: modelData.checked ? Theme.ink : Theme.card
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: chip.modelData.text
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily; font.pixelSize: Theme.body; font.bold: chip.modelData.checked
                    color: chip.modelData.checked ? "white" : Theme.ink
                }
                GestureArea { anchors.fill: parent; dragEnabled: false; onTapped: if (!chip.modelData.checked) chip.modelData.toggle() }
            }
        }
    }
    PagerView {
        objectName: "couponPager"
        pager: root.panel.pager
        anchors.top: tabs.bottom
        anchors.topMargin: Theme.s12
        anchors.bottom: parent.bottom
        width: parent.width
        pageLayout: Component {
            Item {
                id: pageItem
                property var page: null
                LoopList {
                    objectName: pageItem.page ? "page-" + pageItem.page.key : ""
                    anchors.fill: parent
                    anchors.leftMargin: Theme.margin
                    anchors.rightMargin: Theme.margin
                    spacing: Theme.cardGap
                    adapter: pageItem.page ? pageItem.page.list : null
                    cellLayout: Component {
                        Item {
                            id: host
                            property var cell: null
                            height: 104
                            Loader {
                                anchors.fill: parent
                                active: host.cell !== null
                                sourceComponent: CouponCard { cell: host.cell }
                            }
                        }
                    }
                }
                EmptyList {
                    objectName: pageItem.page ? "emptyList-" + pageItem.page.key : ""
                    anchors.centerIn: parent
                    text: pageItem.page ? pageItem.page.backgroundText : ""
                    visible: text !== ""
                }
            }
        }
    }
}
