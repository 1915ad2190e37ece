import QtQuick
import Quibix

// A check box with its text beside it, wrapping.
Item {
    id: root
    property ToggleState control: null
    visible: control ? control.visible : true
    height: Math.max(Theme.touch, textItem.implicitHeight)
    Rectangle {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        width: 24; height: 24; radius: 7
        readonly property bool on: root.control !== null && root.control.checked
        color: on ? Theme.orangeBottom : Theme.card
        border.width: on ? 0 : 2
        border.color: Theme.controlBorder
        Image { visible: box.on; anchors.centerIn: parent; source: Theme.icon("check-lg", Theme.ink); width: 16; height: 16; sourceSize: Qt.size(32, 32) }
    }
    Text {
        id: textItem
        anchors.left: box.right
        anchors.leftMargin: Theme.s12
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.control ? root.control.text : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily; font.pixelSize: Theme.body
        color: Theme.ink
    }
    MouseArea {
        objectName: root.control ? root.control.objectName : ""
        anchors.fill: parent
        enabled: root.control !== null && root.control.interactable
        onClicked: root.control.toggle()
    }
}
