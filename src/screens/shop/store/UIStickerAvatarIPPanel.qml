import QtQuick
import Quibix

// The licensed characters: the tags as chips, then a pager with one list of characters per tag.
// Each character is a white card with its picture on a tint, its name and, while an unsent set
// with it waits, an "in progress" badge; a tap on the card chooses it.
PanelFrame {
    id: root
    required property UIStickerAvatarIPPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    TagChipRow {
        id: chips
        anchors.top: bar.bottom
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: visible ? implicitHeight : 0
        visible: root.panel.m_TagContentParent.visible
        tags: root.panel.tags
    }
    PagerView {
        objectName: "ipPager"
        pager: root.panel.pager
        anchors.top: chips.bottom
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
                            height: 112
                            Loader {
                                anchors.fill: parent
                                active: host.cell !== null
                                sourceComponent: Rectangle {
                                    id: card
                                    readonly property UIAvatarIPContent content: host.cell
                                    objectName: content.objectName
                                    radius: Theme.radiusCard
                                    color: Theme.card
                                    Accessible.role: Accessible.Button
                                    Accessible.name: content.m_IpName.text
                                    Rectangle {
                                        id: art
                                        x: Theme.s12
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 88; height: 88
                                        radius: Theme.radiusTile
                                        color: Theme.tints[(parseInt(card.content.objectName.slice(3)) || 0) % Theme.tints.length]
                                        Picture { control: card.content.m_Thumbnail; anchors.fill: parent; anchors.margins: Theme.s4 }
                                    }
                                    Column {
                                        anchors.left: art.right
                                        anchors.leftMargin: Theme.s16
                                        anchors.right: chevron.left
                                        anchors.rightMargin: Theme.s8
                                        anchors.verticalCenter: parent.verticalCenter
                                        spacing: Theme.s8
                                        AppText { control: card.content.m_IpName; role: "title"; width: parent.width; elide: Text.ElideRight }
                                        Rectangle {
                                            objectName: "m_PreOrderTip"
                                            visible: card.content.m_PreOrderTip.visible
                                            height: 24
                                            width: tipText.implicitWidth + 2 * Theme.s12
                                            radius: height / 2
                                            color: Theme.purple
                                            Text {
                                                id: tipText
                                                anchors.centerIn: parent
                                                text: card.content.m_PreOrderTip.text
                                                textFormat: Text.PlainText
                                                font.family: Theme.fontFamily
                                                font.pixelSize: Theme.badge
                                                font.bold: true
                                                color: "white"
                                            }
                                        }
                                    }
                                    Image {
                                        id: chevron
                                        anchors.right: parent.right
                                        anchors.rightMargin: Theme.s16
                                        anchors.verticalCenter: parent.verticalCenter
                                        source: Theme.icon("chevron-right", Theme.muted)
                                        width: Theme.iconSize; height: Theme.iconSize
                                        sourceSize: Qt.size(40, 40)
                                    }
                                    GestureArea {
                                        anchors.fill: parent
                                        dragEnabled: false
                                        onTapped: card.content.m_SelectBtn.click()
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
