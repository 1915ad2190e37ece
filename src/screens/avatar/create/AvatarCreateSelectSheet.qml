import QtQuick
import Quibix

// The sheet of the two ways to a new avatar: a large selfie tile, whose halo pulses while the
// user has no avatar yet, and a studio tile.
BottomSheet {
    id: root
    required property UIAvatarCreateSelect chooser
    sheet: chooser
    closeControl: chooser.m_CloseBtn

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

    AppText { control: root.chooser.m_Title; role: "heading"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    Item {
        width: parent.width
        height: 84
        Rectangle {
            id: halo
            anchors.centerIn: parent
            width: parent.width + 8; height: parent.height + 8
            radius: Theme.radiusTile + 4
            color: root.chooser.pulsing ? "#ff8f08" : "#808080"
            opacity: 0.5
            // At rest the halo has its own size again, whatever the pulse had reached.
            property real pulseScale
            scale: root.chooser.pulsing ? pulseScale : 1
            SequentialAnimation on pulseScale {
                running: root.chooser.pulsing
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 1.05; duration: 300; easing.type: Easing.InOutQuad }
                NumberAnimation { to: 1; duration: 300; easing.type: Easing.InOutQuad }
            }
        }
        Choice { control: root.chooser.m_MetaBtn; iconName: "person-bounding-box"; highlighted: true }
    }
    Choice { control: root.chooser.m_VRCBtn; iconName: "badge-3d" }
}
