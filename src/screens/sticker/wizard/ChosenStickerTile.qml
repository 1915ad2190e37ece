import QtQuick
import Quibix

// A chosen sticker's thumbnail, peach with an orange ring and a ticked disc while it is the one
// selected; or a free slot still to be filled, a soft cell with a plus.
Rectangle {
    id: root
    property var cell: null
    property string prefix: "chosen_"
    readonly property bool slot: cell !== null && cell.m_IconLocked.visible
    readonly property bool chosen: cell !== null && !slot && cell.m_SelectedMark.visible
    objectName: cell ? (slot ? "slot" : prefix + cell.objectName) : ""
    radius: Theme.radiusTile
    color: chosen ? Theme.peach : Theme.cell
    border.width: chosen ? 2 : 0
    border.color: Theme.orangeBottom
    Accessible.role: Accessible.Button
    Accessible.name: objectName
    Picture { visible: !root.slot; control: root.cell ? root.cell.m_Thumbnail : null; anchors.fill: parent; anchors.margins: Theme.s4 }
    Image {
        visible: root.slot
        anchors.centerIn: parent
        source: Theme.icon("plus-lg", Theme.muted)
        width: 24; height: 24; sourceSize: Qt.size(48, 48)
    }
    Rectangle {
        visible: root.chosen
        anchors.top: parent.top; anchors.right: parent.right; anchors.margins: Theme.s4
        width: 26; height: 26; radius: 13
        color: Theme.orangeBottom
        Image { anchors.centerIn: parent; source: Theme.icon("check-lg", Theme.ink); width: 16; height: 16; sourceSize: Qt.size(32, 32) }
    }
    TapHandler { onTapped: if (root.cell && root.cell.m_Toggle.interactable) root.cell.m_Toggle.toggle() }
}
