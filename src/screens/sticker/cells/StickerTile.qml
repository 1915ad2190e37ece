import QtQuick
import Quibix

// A catalogue sticker: its thumbnail on a soft tile, ringed while it is previewed, with its new,
// download and locked marks in the corners.
Rectangle {
    id: root
    property var cell: null
    readonly property bool previewed: cell !== null && cell.m_CheckmarkGO.visible
    objectName: cell ? "sticker_" + cell.objectName : ""
    radius: Theme.radiusTile
    color: previewed ? Theme.lilac : Theme.cell
    border.width: previewed ? 2 : 0
    border.color: Theme.purple
    Accessible.role: Accessible.Button
    Accessible.name: objectName
    Picture { control: root.cell ? root.cell.m_Thumbnail : null; anchors.fill: parent; anchors.margins: Theme.s4 }
    Rectangle {
        visible: root.cell !== null && root.cell.m_IconNew.visible
        anchors.top: parent.top; anchors.right: parent.right; anchors.margins: Theme.s4
        width: 10; height: 10; radius: 5; color: Theme.dotRed
    }
    Rectangle {
        visible: root.cell !== null && root.cell.m_SelectedMark.visible
        anchors.bottom: parent.bottom; anchors.right: parent.right; anchors.margins: Theme.s4
        width: 20; height: 20; radius: 10; color: Theme.orangeBottom
    }
    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        visible: root.cell !== null && root.cell.m_IconLocked.visible
        color: "#66FFFFFF"
    }
    TapHandler { onTapped: if (root.cell && root.cell.m_ContentBtn.interactable) root.cell.m_ContentBtn.click() }
}
