import QtQuick
import Quibix

// The camera's and the editor's tools: one pill of 70% ink, each tool a white icon over its
// label. `tools` lists {control, icon, label} (icon: the control's own when left out; label: its
// text); a tool's name is its control's unless `name` gives another ("" for none).
Rectangle {
    id: root
    property var tools: []
    width: 64
    height: column.implicitHeight + 2 * Theme.s8
    radius: width / 2
    color: Theme.overlay
    Column {
        id: column
        y: Theme.s8
        width: parent.width
        Repeater {
            model: root.tools
            Item {
                id: tool
                required property var modelData
                readonly property ButtonState control: modelData.control
                objectName: modelData.name !== undefined ? modelData.name : control.objectName
                visible: control.visible
                width: column.width
                height: Math.max(Theme.touch + Theme.s12, icon.height + label.implicitHeight + Theme.s12)
                Accessible.role: Accessible.Button
                Accessible.name: label.text
                Image {
                    id: icon
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Theme.s8
                    source: Theme.icon(tool.modelData.icon !== undefined ? tool.modelData.icon : tool.control.icon, "white")
                    width: Theme.iconSize; height: Theme.iconSize
                    sourceSize: Qt.size(Theme.iconSize * 2, Theme.iconSize * 2)
                }
                Text {
                    id: label
                    anchors.top: icon.bottom; anchors.topMargin: 2
                    width: parent.width - Theme.s4
                    anchors.horizontalCenter: parent.horizontalCenter
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: tool.modelData.label !== undefined ? tool.modelData.label : tool.control.text
                    textFormat: Text.PlainText
                    color: "white"
                    font.family: Theme.fontFamily; font.pixelSize: Theme.badge; font.bold: true
                }
                GestureArea { anchors.fill: parent; dragEnabled: false; onTapped: count => tool.control.tapWithCount(count) }
            }
        }
    }
}
