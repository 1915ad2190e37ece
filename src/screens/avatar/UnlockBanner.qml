import QtQuick
import Quibix

// Where the selfie avatar stands, on a white card with the one button that fits.
Rectangle {
    id: root
    required property UIUnlockBanner banner
    objectName: "m_UnlockBanner"
    visible: banner.alpha > 0
    height: column.implicitHeight + 2 * Theme.s16
    radius: Theme.radiusCard
    color: "white"
    Rectangle { anchors.fill: parent; radius: parent.radius; y: 2; z: -1; color: Theme.shadow }
    Column {
        id: column
        x: Theme.s16
        y: Theme.s16
        width: parent.width - 2 * Theme.s16
        spacing: Theme.s8
        AppText { control: root.banner.m_Title; role: "title"; width: parent.width; wrapMode: Text.Wrap }
        AppText { control: root.banner.m_SubTitle; role: "caption"; width: parent.width; wrapMode: Text.Wrap }
        PrimaryButton {
            id: action
            control: root.banner.m_ActionBtn
            look: "main"
            width: parent.width
            transformOrigin: Item.Center
            SequentialAnimation on scale {
                running: root.banner.pulsing && root.visible
                loops: Animation.Infinite
                NumberAnimation { to: 1.05; duration: 200 }
                NumberAnimation { to: 1.0; duration: 400 }
                onRunningChanged: if (!running) action.scale = 1
            }
        }
    }
}
