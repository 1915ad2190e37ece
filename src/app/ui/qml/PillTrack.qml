import QtQuick
import Quibix

// Two modes side by side on the camera: a pill of 70% ink in which the chosen mode is a white
// pill with ink text and the other is white text. `items` lists {text, chosen, control, name};
// a mode with a control takes taps and carries the control's name unless `name` gives one.
Rectangle {
    id: root
    property var items: []
    height: 40
    width: row.implicitWidth + 2 * Theme.s4
    radius: height / 2
    color: Theme.overlay
    Row {
        id: row
        x: Theme.s4; y: Theme.s4
        height: parent.height - 2 * Theme.s4
        Repeater {
            model: root.items
            Rectangle {
                id: item
                required property var modelData
                objectName: modelData.name !== undefined ? modelData.name : modelData.control ? modelData.control.objectName : ""
                height: row.height
                width: label.implicitWidth + 2 * Theme.s16
                radius: height / 2
                color: modelData.chosen ? "white" : "transparent"
                Accessible.role: Accessible.Button
                Accessible.name: label.text
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: item.modelData.text
                    textFormat: Text.PlainText
                    color: item.modelData.chosen ? Theme.ink : "white"
                    font.family: Theme.fontFamily; font.pixelSize: Theme.body; font.bold: true
                }
                GestureArea {
                    anchors.fill: parent
                    enabled: item.modelData.control ? true : false
                    dragEnabled: false
                    onTapped: count => item.modelData.control.tapWithCount(count)
                }
            }
        }
    }
}
