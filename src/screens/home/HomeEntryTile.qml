import QtQuick
import Quibix

// A 144 high gradient entry tile of the home screen: an icon on a white tile, character art and
// the entry's title.
Item {
    id: root
    required property ButtonState control
    property color topColor: Theme.orangeTop
    property color bottomColor: Theme.orangeBottom
    property color textColor: Theme.ink
    property string art: "mochi-wave"
    objectName: control.objectName
    visible: control.visible
    height: 144
    Accessible.role: Accessible.Button
    Accessible.name: control.text
    activeFocusOnTab: true
    Keys.onReturnPressed: control.click()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusCard
        clip: true
        border.width: root.activeFocus ? 2 : 0
        border.color: Theme.ink
        opacity: touch.pressed ? 0.85 : 1
        gradient: Gradient {
            GradientStop { position: 0; color: root.topColor }
            GradientStop { position: 1; color: root.bottomColor }
        }
        // The character stands whole in the tile's corner, its feet clear of the edge, as large
        // as the tile allows beside its title. Its picture leaves clear margins beside and below
        // the figure, which may overhang the tile's right edge.
        Image {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: -width * 0.2
            anchors.bottomMargin: Theme.s4
            width: Math.min(parent.height, parent.width * 0.72); height: width
            source: Theme.art(root.art)
            sourceSize: Qt.size(width * 2, height * 2)
            asynchronous: true
        }
        Rectangle {
            x: Theme.s12; y: Theme.s12
            width: 36; height: 36; radius: Theme.radiusTile
            color: "white"
            Image {
                anchors.centerIn: parent
                source: Theme.icon(root.control.icon, Theme.ink)
                width: Theme.iconSize; height: Theme.iconSize
                sourceSize: Qt.size(Theme.iconSize * 2, Theme.iconSize * 2)
            }
        }
        Text {
            x: Theme.s12
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.s12
            width: parent.width * 0.6
            text: root.control.text
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.heading
            font.bold: true
            color: root.textColor
            elide: Text.ElideRight
        }
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: root.control.click()
    }
}
