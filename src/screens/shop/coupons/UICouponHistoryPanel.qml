import QtQuick
import Quibix

// The coupon history: two tabs on a track, used and expired, over a pager of their coupons.
PanelFrame {
    id: root
    required property UICouponHistoryPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    TabTrack {
        id: tabs
        anchors.top: bar.bottom
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        tabs: [root.panel.m_IsUsedTag, root.panel.m_IsExpireTag]
        offColour: Theme.tabOff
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
                    line: pageItem.page ? pageItem.page.backgroundLine : ""
                    visible: text !== ""
                }
            }
        }
    }
}
