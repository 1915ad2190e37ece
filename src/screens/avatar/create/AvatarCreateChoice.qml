import QtQuick
import Quibix

// One way to a new avatar on the creation sheet: its icon and name on a tile, peach when it is
// the one the sheet puts forward.
Rectangle {
    id: choice
    required property ButtonState control
    required property string iconName
    property bool highlighted: false
    objectName: control.objectName
    width: parent.width
    height: 84
    radius: Theme.radiusTile
    color: highlighted ? Theme.peach : Theme.cell
    Image {
        id: choiceIcon
        x: Theme.s16
        anchors.verticalCenter: parent.verticalCenter
        source: Theme.icon(choice.iconName, Theme.orangeBottom)
        width: 36; height: 36; sourceSize: Qt.size(72, 72)
    }
    Text {
        textFormat: Text.PlainText
        anchors.left: choiceIcon.right
        anchors.leftMargin: Theme.s16
        anchors.right: parent.right
        anchors.rightMargin: Theme.s16
        anchors.verticalCenter: parent.verticalCenter
        text: choice.control.text
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily; font.pixelSize: Theme.title; font.bold: true
        color: Theme.ink
    }
    TapHandler { onTapped: choice.control.click() }
}
