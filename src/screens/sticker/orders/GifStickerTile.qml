import QtQuick
import Quibix

// One sticker of a GIF order on a soft tile: its picture, or a brush with a hint to tap it;
// chosen, peach with the ticked disc; a veil over one that cannot be chosen.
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
        sourceSize: Qt.size(256, 256)
    }
    // A sticker the back end has no picture of: a brush on a peach disc over its hint, since a
    // tap draws it on the phone.
    Column {
        visible: root.cell !== null && root.cell.m_DefaultTip.visible
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.s4
        spacing: Theme.s8
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.round(root.width * 0.46); height: width; radius: width / 2
            color: Theme.peach
            Image {
                anchors.centerIn: parent
                source: Theme.icon("brush-fill", Theme.orangeBottom)
                width: Math.round(parent.width * 0.46); height: width
                sourceSize: Qt.size(2 * width, 2 * width)
            }
        }
        AppText {
            control: root.cell ? root.cell.m_DefaultTip : null
            role: "caption"
            font.bold: true
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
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
