import QtQuick
import Quibix

// An avatar's thumbnail on a tinted tile, with an optional round badge in its corner.
Rectangle {
    id: tile
    property PictureState picture: null
    property string badgeIcon: ""
    property color badgeColor: Theme.orangeBottom
    width: 88; height: 88
    radius: Theme.radiusTile
    color: Theme.cell
    Picture { control: tile.picture; anchors.fill: parent; anchors.margins: Theme.s8; visible: tile.picture !== null }
    Rectangle {
        visible: tile.badgeIcon !== ""
        anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 4
        width: 26; height: 26; radius: 13; color: tile.badgeColor
        Image { anchors.centerIn: parent; source: Theme.icon(tile.badgeIcon, "white"); width: 16; height: 16; sourceSize: Qt.size(32, 32) }
    }
}
