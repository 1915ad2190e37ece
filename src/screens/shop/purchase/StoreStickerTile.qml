import QtQuick
import Quibix

// One sticker of a store set: its thumbnail on a soft tile, ringed while it is previewed.
Rectangle {
    id: root
    property var cell: null
    readonly property bool chosen: cell !== null && cell.m_CheckmarkGO.visible
    objectName: cell ? "sticker_" + cell.objectName : ""
    radius: Theme.radiusTile
    color: chosen ? Theme.peach : Theme.cell
    border.width: chosen ? 2 : 0
    border.color: Theme.orangeBottom
    Accessible.role: Accessible.RadioButton
    Accessible.name: objectName
    Picture { control: root.cell ? root.cell.m_Thumbnail : null; anchors.fill: parent; anchors.margins: Theme.s4 }
    TapHandler { onTapped: if (root.cell && root.cell.m_Toggle.interactable) root.cell.m_Toggle.toggle() }
}
