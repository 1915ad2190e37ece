import QtQuick
import Quibix

// A 84 high tinted shortcut of the home screen, four to a row: an icon on a white tile above
// the entry's title, and a red mark when something waits behind it.
Item {
    id: root
    required property ButtonState control
    property color tint: Theme.peach
    property bool marked: false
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
            anchors.horizontalCenter: parent.horizontalCenter
            // A title on two lines lifts the icon to keep both inside the tile.
            y: title.lineCount > 1 ? Theme.s8 : Theme.s12
            width: 36; height: 36; radius: Theme.radiusTile
            color: "white"
            Image {
                anchors.centerIn: parent
                source: Theme.icon(root.control.icon, Theme.ink)
                width: Theme.iconSize; height: Theme.iconSize
                sourceSize: Qt.size(Theme.iconSize * 2, Theme.iconSize * 2)
            }
            RedDot { visible: root.marked; x: parent.width - 6; y: -4 }
        }
        Text {
            id: title
            anchors.top: tile.bottom
            anchors.topMargin: Theme.s4
            width: parent.width
            text: root.control.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: Theme.caption
            font.bold: true
            color: Theme.ink
            // A title wider than a narrow phone's tile wraps where it has a space ("LINE
            // stickers"); one without ("マイスタンプ") gives up a point to stay on one line
            // rather than break before its last letter.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.badge
            wrapMode: text.indexOf(" ") >= 0 ? Text.Wrap : Text.NoWrap
            maximumLineCount: 2
            lineHeight: 0.9
            elide: Text.ElideRight
        }
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: root.control.click()
    }
}
