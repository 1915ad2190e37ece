import QtQuick
import Quibix

// An avatar to choose for a sticker set: its picture on a soft tile, ringed when chosen, with the
// place it was chosen at, or a grey cover over one that may not be used.
Rectangle {
    id: root
    property var cell: null
    /// Names the tile: the same avatar may be offered as main avatar and as companion.
    property string prefix: "avatar_"
    readonly property bool chosen: cell !== null && cell.m_CheckmarkGO.visible
    readonly property string count: cell !== null && cell.m_Count !== undefined ? cell.m_Count.text : ""
    objectName: cell ? prefix + cell.objectName : ""
    radius: Theme.radiusTile
    color: chosen ? Theme.peach : Theme.cell
    border.width: chosen ? 2 : 0
    border.color: Theme.orangeBottom
    Accessible.role: Accessible.CheckBox
    Accessible.name: objectName
    Picture { control: root.cell ? root.cell.m_Thumbnail : null; anchors.fill: parent; anchors.margins: Theme.s8 }
    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        visible: root.cell !== null && root.cell.m_DisableBlock !== undefined && root.cell.m_DisableBlock.visible
        color: "#99FFFFFF"
    }
    Rectangle {
        visible: root.chosen
        anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 4
        width: 24; height: 24; radius: 12; color: Theme.orangeBottom
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            visible: root.count !== ""
            text: root.count
            color: "white"
            font.pixelSize: Theme.badge
            font.bold: true
        }
        Image {
            anchors.centerIn: parent
            visible: root.count === ""
            source: Theme.icon("check-lg", "white")
            width: 14; height: 14; sourceSize: Qt.size(28, 28)
        }
    }
    TapHandler { onTapped: if (root.cell && root.cell.m_Toggle.interactable) root.cell.m_Toggle.toggle() }
}
