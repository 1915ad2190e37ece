import QtQuick
import Quibix

// Where the selfie avatar stands, on a white card with the one button that fits. Compact, the
// button stands beside the second line, to leave the stage above the card its height.
Rectangle {
    id: root
    required property UIUnlockBanner banner
    property bool compact: false
    readonly property real padding: compact ? Theme.s12 : Theme.s16
    objectName: "m_UnlockBanner"
    visible: banner.alpha > 0
    height: column.implicitHeight + 2 * padding
    radius: Theme.radiusCard
    color: "white"
    Rectangle { anchors.fill: parent; radius: parent.radius; y: 2; z: -1; color: Theme.shadow }
    Column {
        id: column
        x: root.padding
        y: root.padding
        width: parent.width - 2 * root.padding
        spacing: root.compact ? Theme.s4 : Theme.s8
        AppText { control: root.banner.m_Title; role: "title"; width: parent.width; wrapMode: Text.Wrap }
        Grid {
            width: parent.width
            columns: root.compact ? 2 : 1
            spacing: root.compact ? Theme.s12 : Theme.s8
            verticalItemAlignment: Grid.AlignVCenter
            AppText {
                control: root.banner.m_SubTitle
                role: "caption"
                width: root.compact ? parent.width - action.width - parent.spacing : parent.width
                wrapMode: Text.Wrap
            }
            PrimaryButton {
                id: action
                control: root.banner.m_ActionBtn
                look: "main"
                width: root.compact ? implicitWidth : parent.width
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
}
