import QtQuick
import Quibix

// One of the sticker options: a tinted badge with its icon, marked while it offers something
// free, and its name.
Rectangle {
    id: option
    required property ButtonState control
    required property string iconName
    required property color tint
    property bool marked: false
    objectName: control.objectName
    width: parent.width
    height: 68
    radius: Theme.radiusTile
    color: Theme.cell
    Accessible.role: Accessible.Button
    Accessible.name: control.text
    Rectangle {
        id: badge
        x: Theme.s12
        anchors.verticalCenter: parent.verticalCenter
        width: 44; height: 44; radius: Theme.radiusTile
        color: option.tint
        Image {
            anchors.centerIn: parent
            source: Theme.icon(option.iconName, Theme.ink)
            width: 24; height: 24; sourceSize: Qt.size(48, 48)
        }
        RedDot { visible: option.marked; x: parent.width - 7; y: -3 }
    }
    Text {
        textFormat: Text.PlainText
        anchors.left: badge.right
        anchors.leftMargin: Theme.s12
        anchors.right: parent.right
        anchors.rightMargin: Theme.s12
        anchors.verticalCenter: parent.verticalCenter
        text: option.control.text
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily; font.pixelSize: Theme.body; font.bold: true
        color: Theme.ink
    }
    TapHandler { onTapped: option.control.click() }
}
