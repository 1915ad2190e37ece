import QtQuick
import Quibix

// A 56 high row on a white card: a tinted tile with Mochi, a name, a muted number, a tick.
Rectangle {
    id: root
    property var cell: null
    height: cell ? Theme.rowHeight + Theme.s16 : 0
    radius: Theme.radiusCard
    color: Theme.card
    Rectangle {
        id: tile
        x: Theme.s12
        anchors.verticalCenter: parent.verticalCenter
        width: 44; height: 44; radius: Theme.radiusTile
        color: Theme.tint(root.cell ? root.cell.m_Name.text.length : 0)
        Picture { control: root.cell ? root.cell.m_Thumbnail : null; anchors.fill: parent; anchors.margins: 2 }
    }
    Column {
        anchors.left: tile.right
        anchors.leftMargin: Theme.s12
        anchors.right: tick.left
        anchors.verticalCenter: parent.verticalCenter
        AppText { control: root.cell ? root.cell.m_Name : null; role: "title"; width: parent.width; elide: Text.ElideRight; wrapMode: Text.NoWrap }
        AppText { control: root.cell ? root.cell.m_Detail : null; role: "caption"; color: Theme.muted; width: parent.width; elide: Text.ElideRight; wrapMode: Text.NoWrap }
    }
    Rectangle {
        id: tick
        anchors.right: parent.right
        anchors.rightMargin: Theme.s16
        anchors.verticalCenter: parent.verticalCenter
        readonly property bool on: root.cell !== null && root.cell.m_CheckmarkGO.visible
        width: 26; height: 26; radius: 13
        color: on ? Theme.orangeBottom : "transparent"
        border.width: on ? 0 : 2
        border.color: Theme.handle
        Image { visible: tick.on; anchors.centerIn: parent; source: Theme.icon("check-lg", Theme.ink); width: 16; height: 16; sourceSize: Qt.size(32, 32) }
    }
}
