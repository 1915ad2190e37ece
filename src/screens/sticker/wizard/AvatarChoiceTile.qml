import QtQuick
import Quibix

// An avatar to choose for a sticker set: its picture on a soft tile, ringed when chosen, with the
// place it was chosen at, or a grey cover over one that may not be used.
ChoiceTile {
    id: root
    property var cell: null
    /// Names the tile: the same avatar may be offered as main avatar and as companion.
    property string prefix: "avatar_"
    readonly property bool blocked: cell !== null && cell.m_DisableBlock !== undefined && cell.m_DisableBlock.visible
    chosen: cell !== null && cell.m_CheckmarkGO.visible
    count: cell !== null && cell.m_Count !== undefined ? cell.m_Count.text : ""
    ring: !blocked
    objectName: cell ? prefix + cell.objectName : ""
    Accessible.role: Accessible.CheckBox
    Accessible.name: objectName
    Picture { control: root.cell ? root.cell.m_Thumbnail : null; anchors.fill: parent; anchors.margins: Theme.s8 }
    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        visible: root.blocked
        color: "#99FFFFFF"
    }
    TapHandler { onTapped: if (root.cell && root.cell.m_Toggle.interactable) root.cell.m_Toggle.toggle() }
}
