import QtQuick
import Quibix

// A 44 white round button of the top bar, with a shadow moved 2 down.
Item {
    id: root
    required property ButtonState control
    property string iconName: control.icon
    objectName: control.objectName
    visible: control.visible
    width: Theme.touch
    height: Theme.touch
    Accessible.role: Accessible.Button
    Accessible.name: control.text !== "" ? control.text : iconName
    activeFocusOnTab: true
    Keys.onReturnPressed: control.click()

    Rectangle { width: parent.width; height: parent.height; radius: width / 2; y: 2; color: Theme.shadow }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "white"
        border.width: root.activeFocus ? 2 : 0
        border.color: Theme.ink
        Image {
            anchors.centerIn: parent
            source: Theme.icon(root.iconName, Theme.ink)
            width: Theme.iconSize; height: Theme.iconSize
            sourceSize: Qt.size(Theme.iconSize * 2, Theme.iconSize * 2)
        }
        opacity: touch.pressed ? 0.7 : 1
    }
    GestureArea {
        id: touch
        anchors.fill: parent
        dragEnabled: false
        onTapped: count => root.control.tapWithCount(count)
        onLongPressed: root.control.longPress()
    }
}
