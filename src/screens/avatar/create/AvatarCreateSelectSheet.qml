import QtQuick
import Quibix

// The sheet of the two ways to a new avatar: a large selfie tile, whose halo pulses while the
// user has no avatar yet, and a studio tile.
Item {
    id: root
    required property UIAvatarCreateSelect sheet
    anchors.fill: parent
    visible: sheet.shown
    enabled: sheet.interactable

    component Choice: Rectangle {
        id: choice
        required property ButtonState control
        required property string iconName
        property bool highlighted: false
        objectName: control.objectName
        width: parent.width
        height: 84
        radius: Theme.radiusTile
        color: highlighted ? Theme.peach : Theme.cell
        Image {
            id: choiceIcon
            x: Theme.s16
            anchors.verticalCenter: parent.verticalCenter
            source: Theme.icon(choice.iconName, Theme.orangeBottom)
            width: 36; height: 36; sourceSize: Qt.size(72, 72)
        }
        Text {
            anchors.left: choiceIcon.right
            anchors.leftMargin: Theme.s16
            anchors.right: parent.right
            anchors.rightMargin: Theme.s16
            anchors.verticalCenter: parent.verticalCenter
            text: choice.control.text
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily; font.pixelSize: Theme.title; font.bold: true
            color: Theme.ink
        }
        TapHandler { onTapped: choice.control.click() }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent; onClicked: root.sheet.m_CloseBtn.click() }
    }
    Rectangle {
        width: parent.width
        height: body.implicitHeight + 48
        y: parent.height - height + root.sheet.contentY + radius
        radius: Theme.radiusSheet
        color: Theme.card
        MouseArea { anchors.fill: parent }
        Column {
            id: body
            x: Theme.s24
            y: Theme.s12
            width: parent.width - 2 * Theme.s24
            spacing: Theme.s16
            Rectangle { width: 36; height: 5; radius: 3; color: Theme.handle; anchors.horizontalCenter: parent.horizontalCenter }
            AppText { control: root.sheet.m_Title; role: "heading"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
            Item {
                width: parent.width
                height: 84
                Rectangle {
                    id: halo
                    anchors.centerIn: parent
                    width: parent.width + 8; height: parent.height + 8
                    radius: Theme.radiusTile + 4
                    color: root.sheet.pulsing ? "#ff8f08" : "#808080"
                    opacity: 0.5
                    // At rest the halo has its own size again, whatever the pulse had reached.
                    property real pulseScale
                    scale: root.sheet.pulsing ? pulseScale : 1
                    SequentialAnimation on pulseScale {
                        running: root.sheet.pulsing
                        loops: Animation.Infinite
                        NumberAnimation { from: 1; to: 1.05; duration: 300; easing.type: Easing.InOutQuad }
                        NumberAnimation { to: 1; duration: 300; easing.type: Easing.InOutQuad }
                    }
                }
                Choice { control: root.sheet.m_MetaBtn; iconName: "person-bounding-box"; highlighted: true }
            }
            Choice { control: root.sheet.m_VRCBtn; iconName: "badge-3d" }
        }
    }
}
