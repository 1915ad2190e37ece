import QtQuick
import Quibix

// A chosen sticker's thumbnail, peach with an orange ring and a ticked disc while it is the one
// selected; or a free slot still to be filled, a soft cell with a plus.
ChoiceTile {
    id: root
    property var cell: null
    property string prefix: "chosen_"
    readonly property bool slot: cell !== null && cell.m_IconLocked.visible
    chosen: cell !== null && !slot && cell.m_SelectedMark.visible
    ring: !slot
    objectName: cell ? (slot ? "slot" : prefix + cell.objectName) : ""
    Accessible.role: Accessible.Button
    Accessible.name: objectName
    Picture { visible: !root.slot; control: root.cell ? root.cell.m_Thumbnail : null; anchors.fill: parent; anchors.margins: Theme.s4 }
    Image {
        visible: root.slot
        anchors.centerIn: parent
        source: Theme.icon("plus-lg", Theme.muted)
        width: 24; height: 24; sourceSize: Qt.size(48, 48)
    }
    TapHandler { onTapped: if (root.cell && root.cell.m_Toggle.interactable) root.cell.m_Toggle.toggle() }
}
