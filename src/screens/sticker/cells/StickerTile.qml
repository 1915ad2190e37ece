import QtQuick
import Quibix

// A catalogue sticker: its thumbnail on a soft tile, chosen or not, with its new and locked
// marks. Where nothing is chosen, as in the browser, the sticker previewed is the one picked and
// shows as chosen; where stickers are chosen, the one previewed has the chosen cell's orange
// border alone, so it reads as the one on the stage without looking chosen.
ChoiceTile {
    id: root
    property var cell: null
    /// Whether the previewed sticker shows as the chosen one.
    property bool previewIsChoice: false
    readonly property bool previewed: cell !== null && cell.m_CheckmarkGO.visible && !previewIsChoice
    chosen: cell !== null && (cell.m_SelectedMark.visible || (previewIsChoice && cell.m_CheckmarkGO.visible))
    ring: !locked
    locked: cell !== null && cell.m_IconLocked.visible
    objectName: cell ? "sticker_" + cell.objectName : ""
    border.width: chosen || previewed ? 2 : 0
    Accessible.role: Accessible.Button
    Accessible.name: objectName
    Picture { control: root.cell ? root.cell.m_Thumbnail : null; anchors.fill: parent; anchors.margins: Theme.s4 }
    Rectangle {
        visible: root.cell !== null && root.cell.m_IconNew.visible
        anchors.top: parent.top; anchors.left: parent.left; anchors.margins: Theme.s8
        width: 10; height: 10; radius: 5; color: Theme.dotRed
    }
    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        visible: root.locked
        color: "#66FFFFFF"
    }
    TapHandler { onTapped: if (root.cell && root.cell.m_ContentBtn.interactable) root.cell.m_ContentBtn.click() }
}
