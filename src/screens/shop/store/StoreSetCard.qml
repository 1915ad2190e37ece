import QtQuick
import Quibix

// A set card: a 132 tinted cover, then the name, the sticker count, the price and, for an
// offer, its tag and last day.
Rectangle {
    id: root
    property var cell: null
    objectName: cell ? "setCard_" + cell.setId : ""
    height: cell ? 132 + Theme.s24 : 0
    radius: Theme.radiusCard
    color: Theme.card
    Rectangle {
        id: cover
        x: Theme.s12
        anchors.verticalCenter: parent.verticalCenter
        width: 132; height: 132; radius: Theme.radiusCard
        color: Theme.tint(root.cell ? root.cell.m_Title.text.length : 0)
        // The sticker keeps its own margin: it fills the cover, so its caption reads at this size.
        Picture { control: root.cell ? root.cell.m_Thumbnail : null; anchors.fill: parent }
        Rectangle {
            visible: root.cell !== null && root.cell.m_Tag.visible
            x: Theme.s8; y: Theme.s8
            height: 22; width: tagText.implicitWidth + Theme.s16; radius: 11
            color: Theme.purple
            AppText { id: tagText; control: root.cell ? root.cell.m_TagText : null; role: "badge"; color: "white"; anchors.centerIn: parent; wrapMode: Text.NoWrap }
        }
    }
    Column {
        anchors.left: cover.right
        anchors.leftMargin: Theme.s12
        anchors.right: parent.right
        anchors.rightMargin: Theme.s12
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.s4
        AppText { control: root.cell ? root.cell.m_Title : null; role: "title"; width: parent.width; elide: Text.ElideRight; maximumLineCount: 2 }
        AppText { control: root.cell ? root.cell.m_SubTitle : null; role: "caption"; width: parent.width; color: Theme.muted }
        AppText { control: root.cell ? root.cell.m_Price : null; width: parent.width; font.bold: true }
        AppText { control: root.cell ? root.cell.m_LimitTime : null; role: "caption"; width: parent.width }
    }
    TapHandler { onTapped: if (root.cell) root.cell.m_ContentBtn.click() }
}
