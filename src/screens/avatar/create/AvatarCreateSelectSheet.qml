import QtQuick
import Quibix

// The sheet of the two ways to a new avatar: a large selfie tile, whose halo pulses while the
// user has no avatar yet, and a studio tile.
BottomSheet {
    id: root
    required property UIAvatarCreateSelect chooser
    sheet: chooser
    closeControl: chooser.m_CloseBtn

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
        AvatarCreateChoice { control: root.chooser.m_MetaBtn; iconName: "person-bounding-box"; highlighted: true }
    }
    AvatarCreateChoice { control: root.chooser.m_VRCBtn; iconName: "badge-3d" }
}
