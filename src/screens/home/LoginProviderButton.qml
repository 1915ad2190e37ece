import QtQuick
import Quibix

// A sign-in provider's button with the "last used" chip on its corner.
Item {
    id: root
    required property ButtonState control
    required property LabelState mark
    property bool main: false
    visible: control.visible
    implicitHeight: Theme.buttonHeight

    AppButton {
        anchors.fill: parent
        control: root.control
        styleOverride: root.main ? 0 : 1
    }
    Rectangle {
        visible: root.mark.visible
        objectName: root.mark.objectName
        anchors.right: parent.right
        anchors.rightMargin: Theme.s12
        anchors.top: parent.top
        anchors.topMargin: -Theme.s8
        width: chip.implicitWidth + Theme.s16
        height: 22
        radius: 11
        color: Theme.purple
        Text {
            id: chip
            anchors.centerIn: parent
            text: root.mark.text
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.badge
            font.bold: true
            color: "white"
        }
    }
}
