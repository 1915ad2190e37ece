import QtQuick
import Quibix

// A placed order on a white card: its cover sticker on a soft tile, the title on one line and the
// order number under it, and a chevron when the row opens the order.
Rectangle {
    id: root
    property UIStickerOrderContent cell: null
    property bool opens: true
    objectName: cell ? "order_" + cell.objectName : ""
    height: 84
    radius: Theme.radiusCard
    color: Theme.card
    Accessible.role: Accessible.Button
    Accessible.name: cell ? cell.m_Title.text : ""
    Rectangle {
        id: cover
        x: Theme.s12
        anchors.verticalCenter: parent.verticalCenter
        width: 60; height: 60
        radius: Theme.radiusTile
        color: Theme.lilac
        Picture { control: root.cell ? root.cell.m_RawImg : null; anchors.fill: parent; anchors.margins: Theme.s4 }
        Spinner { anchors.centerIn: parent; running: root.cell !== null && root.cell.m_IconDownloading.visible; visible: running }
    }
    Column {
        anchors.left: cover.right
        anchors.leftMargin: Theme.s12
        anchors.right: chevron.left
        anchors.rightMargin: Theme.s8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText { control: root.cell ? root.cell.m_Title : null; role: "title"; width: parent.width; elide: Text.ElideRight; wrapMode: Text.NoWrap }
        AppText { control: root.cell ? root.cell.m_Id : null; role: "caption"; color: Theme.muted; width: parent.width; elide: Text.ElideRight; wrapMode: Text.NoWrap }
    }
    Image {
        id: chevron
        visible: root.opens
        anchors.right: parent.right
        anchors.rightMargin: Theme.s16
        anchors.verticalCenter: parent.verticalCenter
        source: Theme.icon("chevron-right", Theme.muted)
        width: root.opens ? 16 : 0; height: 16; sourceSize: Qt.size(32, 32)
    }
    TapHandler { enabled: root.opens; onTapped: if (root.cell) root.cell.m_ContentBtn.click() }
}
