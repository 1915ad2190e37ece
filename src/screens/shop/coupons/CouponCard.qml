import QtQuick
import Quibix

// A coupon as a ticket: a coloured band with its kind on the left, then the title, the code
// and the last day; a tap opens its details.
Rectangle {
    id: root
    required property UICouponContent cell
    objectName: cell.objectName
    width: parent ? parent.width : 0
    height: 104
    radius: Theme.radiusCard
    color: Theme.card
    clip: true

    Rectangle {
        id: band
        width: 96
        height: parent.height
        radius: Theme.radiusCard
        color: root.cell.background
        Rectangle { anchors.right: parent.right; width: Theme.radiusCard; height: parent.height; color: parent.color }
        AppText {
            control: root.cell.m_TypeName
            role: "badge"
            color: Theme.onFill(band.color)
            anchors.centerIn: parent
            // Room for seven badge letters on one line ("シェアクーポン").
            width: parent.width - Theme.s8
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Column {
        anchors.left: band.right
        anchors.leftMargin: Theme.s16
        anchors.right: parent.right
        anchors.rightMargin: Theme.s16
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.s4
        AppText { control: root.cell.m_Title; role: "title"; width: parent.width; elide: Text.ElideRight; maximumLineCount: 2 }
        AppText { control: root.cell.m_Code; role: "caption"; color: Theme.muted; width: parent.width; elide: Text.ElideRight; wrapMode: Text.NoWrap }
        Row {
            spacing: Theme.s4
            Image {
                source: Theme.icon("clock", Theme.muted)
                width: 14; height: 14; sourceSize: Qt.size(28, 28)
                anchors.verticalCenter: parent.verticalCenter
            }
            AppText { control: root.cell.m_EndTime; role: "caption"; color: Theme.muted }
        }
    }
    MouseArea {
        objectName: root.cell.objectName + "_btn"
        anchors.fill: parent
        onClicked: root.cell.m_Button.click()
    }
}
