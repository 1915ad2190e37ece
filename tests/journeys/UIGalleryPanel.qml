import QtQuick
import Quibix

// A panel from below: two chip tabs over a pager of two recycling lists.
PanelFrame {
    id: root
    required property var panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    Row {
        id: tabs
        anchors.top: bar.bottom
        x: Theme.margin
        spacing: Theme.s8
        Repeater {
            model: [root.panel.m_PhotoTab, root.panel.m_VideoTab]
            Rectangle {
                id: chip
                required property var modelData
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
        objectName: "pager"
        pager: root.panel.pager
        anchors.top: tabs.bottom
        anchors.topMargin: Theme.s12
        anchors.bottom: parent.bottom
        width: parent.width
        pageLayout: Component {
            Item {
                property var page: null
                LoopList {
                    objectName: parent.page ? "page-" + parent.page.key : ""
                    anchors.fill: parent
                    anchors.leftMargin: Theme.margin
                    anchors.rightMargin: Theme.margin
                    adapter: parent.page ? parent.page.list : null
                    cellLayout: Component { JourneyRow {} }
                }
            }
        }
    }
}
