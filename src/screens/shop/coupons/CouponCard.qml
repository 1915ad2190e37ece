import QtQuick
import Quibix

// A coupon as a ticket: a coloured stub with a ticket and the coupon's kind, torn off along a
// perforation with a notch at each end, then the title, the code and the last day; a tap opens
// its details. A coupon that can no longer be used keeps the same ticket, its stub grey and its
// title muted.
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
        readonly property color ink: Theme.onFill(color)
        Rectangle { anchors.right: parent.right; width: Theme.radiusCard; height: parent.height; color: parent.color }
        Column {
            anchors.centerIn: parent
            // Room for seven badge letters on one line ("シェアクーポン").
            width: parent.width - Theme.s8
            spacing: Theme.s4
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: Theme.icon(root.cell.spent ? "ticket-perforated" : "ticket-perforated-fill", band.ink)
                width: 24; height: 24; sourceSize: Qt.size(48, 48)
            }
            AppText {
                control: root.cell.m_TypeName
                role: "badge"
                color: band.ink
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    // The perforation between stub and body: holes of the page's colour, a notch at each end.
    Repeater {
        model: [-10, root.height - 10]
        Rectangle { required property real modelData; x: band.width - 10; y: modelData; width: 20; height: 20; radius: 10; color: Theme.page }
    }
    Repeater {
        model: Math.max(0, Math.floor((root.height - 36) / 10))
        Rectangle { required property int index; x: band.width - 2; y: 18 + index * 10 + 2; width: 4; height: 4; radius: 2; color: Theme.page }
    }
    Column {
        anchors.left: band.right
        anchors.leftMargin: Theme.s16
        anchors.right: parent.right
        anchors.rightMargin: Theme.s16
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.s4
        AppText {
            control: root.cell.m_Title
            role: "title"
            color: root.cell.spent ? Theme.muted : Theme.ink
            width: parent.width
            elide: Text.ElideRight
            maximumLineCount: 2
        }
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
