import QtQuick
import Quibix

// A 84 high tinted entry tile: an icon on a white tile, the entry's title and an optional line.
Item {
    id: root
    required property ButtonState control
    property color tint: Theme.peach
    property string iconName: ""
    property string subtitle: ""
    objectName: control.objectName
    visible: control.visible
    height: 84
    Accessible.role: Accessible.Button
    Accessible.name: control.text
    activeFocusOnTab: true
    Keys.onReturnPressed: control.click()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusCard
        color: root.tint
        border.width: root.activeFocus ? 2 : 0
        border.color: Theme.ink
        opacity: touch.pressed ? 0.8 : 1
        Rectangle {
            id: tile
            x: Theme.s12
            anchors.verticalCenter: parent.verticalCenter
            width: 36; height: 36; radius: Theme.radiusTile
            color: "white"
            Image {
                anchors.centerIn: parent
                source: Theme.icon(root.iconName, Theme.ink)
                width: Theme.iconSize; height: Theme.iconSize
                sourceSize: Qt.size(Theme.iconSize * 2, Theme.iconSize * 2)
            }
        }
        Column {
            anchors.left: tile.right
            anchors.leftMargin: Theme.s8
            anchors.right: parent.right
            anchors.rightMargin: Theme.s8
            anchors.verticalCenter: parent.verticalCenter
            Text {
                width: parent.width
                text: root.control.text
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.body
                font.bold: true
                color: Theme.ink
                // A narrow tile takes the title on two lines rather than cut it.
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                width: parent.width
                visible: root.subtitle !== ""
                text: root.subtitle
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.caption
                color: Theme.ink
                elide: Text.ElideRight
            }
        }
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: root.control.click()
    }
}
