import QtQuick
import Quibix

// One sticker of a GIF order on a soft tile: its picture, or the placeholder with a hint to tap
// it; chosen, peach with the ticked disc; a veil over one that cannot be chosen.
ChoiceTile {
    id: root
    property UIStickerGifContent cell: null
    chosen: cell !== null && cell.m_SelectedMark.visible
    ring: cell !== null && !cell.m_Mask.visible
    objectName: cell ? "gif_" + cell.objectName : ""
    Accessible.role: Accessible.Button
    Accessible.name: objectName
    Picture {
        control: root.cell ? root.cell.m_RawImg : null
        anchors.fill: parent
        anchors.margins: Theme.s8
        anchors.bottomMargin: tip.visible ? tip.height + Theme.s8 : Theme.s8
        sourceSize: Qt.size(256, 256)
    }
    AppText {
        id: tip
        control: root.cell ? root.cell.m_DefaultTip : null
        // Two short lines in the badge size: four small tiles across a narrow phone leave too
        // little width for the hint on one.
        role: "badge"
        color: Theme.muted
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s4
        x: Theme.s4
        width: parent.width - 2 * Theme.s4
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Spinner { anchors.centerIn: parent; running: root.cell !== null && root.cell.m_IconDownloading.visible; visible: running }
    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        visible: root.cell !== null && root.cell.m_Mask.visible
        color: "#B3FFFFFF"
        Image { anchors.centerIn: parent; source: Theme.icon("slash-circle", Theme.muted); width: 28; height: 28; sourceSize: Qt.size(56, 56) }
    }
    TapHandler { onTapped: if (root.cell) root.cell.m_ContentBtn.click() }
}
