import QtQuick
import Quibix

// One sticker of a GIF order on a soft tile: its picture, or the placeholder with a hint to tap
// it; an orange ring and a numbered-like tick while chosen; a veil over one that cannot be chosen.
Rectangle {
    id: root
    property UIStickerGifContent cell: null
    readonly property bool chosen: cell !== null && cell.m_SelectedMark.visible
    objectName: cell ? "gif_" + cell.objectName : ""
    radius: Theme.radiusTile
    color: chosen ? Theme.peach : Theme.cell
    border.width: chosen ? 3 : 0
    border.color: Theme.orangeBottom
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
        role: "caption"
        color: Theme.muted
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s4
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Spinner { anchors.centerIn: parent; running: root.cell !== null && root.cell.m_IconDownloading.visible; visible: running }
    Rectangle {
        visible: root.chosen
        anchors.top: parent.top; anchors.right: parent.right; anchors.margins: Theme.s4
        width: 24; height: 24; radius: 12
        color: Theme.orangeBottom
        Image { anchors.centerIn: parent; source: Theme.icon("check-lg", "white"); width: 14; height: 14; sourceSize: Qt.size(28, 28) }
    }
    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        visible: root.cell !== null && root.cell.m_Mask.visible
        color: "#B3FFFFFF"
        Image { anchors.centerIn: parent; source: Theme.icon("slash-circle", Theme.muted); width: 28; height: 28; sourceSize: Qt.size(56, 56) }
    }
    TapHandler { onTapped: if (root.cell) root.cell.m_ContentBtn.click() }
}
