import QtQuick
import Quibix

// Two or three tabs on a track: a 48 high pill in which the tab that is on is a white pill with
// black bold text, the others in `offColour`. The track is the control colour where that colour
// reads on it; a light grey that does not read there (a screen's own off colour) gets an ink
// track instead, on which it does. Each tab is a ToggleState; a hidden one leaves its share to
// the others.
Rectangle {
    id: root
    property var tabs: []
    property color offColour: Theme.muted
    readonly property int shown: tabs.filter(t => t && t.visible).length
    height: 48
    radius: height / 2
    color: Theme.contrast(offColour, Theme.control) >= 4.5 ? Theme.control : Theme.ink
    Row {
        x: Theme.s4; y: Theme.s4
        width: parent.width - 2 * Theme.s4
        height: parent.height - 2 * Theme.s4
        Repeater {
            model: root.tabs
            Rectangle {
                id: tab
                required property ToggleState modelData
                objectName: modelData.objectName
                visible: modelData.visible
                width: parent.width / Math.max(1, root.shown)
                height: parent.height
                radius: height / 2
                color: modelData.checked ? Theme.card : "transparent"
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.text
                Text {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.s8; anchors.rightMargin: Theme.s8
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: tab.modelData.text
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily; font.pixelSize: Theme.body; font.bold: tab.modelData.checked
                    color: tab.modelData.checked ? "black" : root.offColour
                }
                TapHandler { onTapped: if (!tab.modelData.checked) tab.modelData.toggle() }
            }
        }
    }
}
