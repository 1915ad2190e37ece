import QtQuick
import Quibix

// The instruction overlay over the home screen. For the greeting-card campaign it dims all but
// the card's entry (`spotlight`, in the screen's coordinates), rings it, and explains it on a
// card above with the campaign's banner. Only "Got it" closes it.
Item {
    id: root
    required property UIMainPanel panel
    property rect spotlight
    readonly property bool lit: panel.m_InstructionAICampaignMask.visible
    objectName: panel.m_UIMainInstructions.objectName
    anchors.fill: parent
    visible: panel.m_UIMainInstructions.visible

    MouseArea { anchors.fill: parent } // the screen below waits for the acknowledgement
    Rectangle { anchors.fill: parent; color: Theme.scrim }
    // The entry itself stands out of the scrim, ringed; it answers no tap until then.
    Rectangle {
        objectName: root.panel.m_InstructionAICampaignMask.objectName
        visible: root.lit
        x: root.spotlight.x - Theme.s4; y: root.spotlight.y - Theme.s4
        width: root.spotlight.width + 2 * Theme.s4; height: root.spotlight.height + 2 * Theme.s4
        radius: Theme.radiusCard + Theme.s4
        color: "white"
        ShortcutTile {
            objectName: ""
            enabled: false
            x: Theme.s4; y: Theme.s4
            width: root.spotlight.width
            control: root.panel.m_AICardBtn
            tint: Theme.rose
        }
    }

    Rectangle {
        id: card
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: column.implicitHeight + 2 * Theme.s16
        y: root.lit ? root.spotlight.y - height - Theme.s24 : (parent.height - height) / 2
        radius: Theme.radiusCard
        color: "white"
        Rectangle { anchors.fill: parent; radius: parent.radius; y: 3; z: -1; color: Theme.shadow }
        // The pointer down to the ringed entry.
        Rectangle {
            visible: root.lit
            width: 18; height: 18; rotation: 45
            color: "white"
            x: Math.max(Theme.s24, Math.min(parent.width - Theme.s24 - width,
                                             root.spotlight.x + root.spotlight.width / 2 - card.x - width / 2))
            y: parent.height - height / 2
        }
        Column {
            id: column
            x: Theme.s16
            y: Theme.s16
            width: parent.width - 2 * Theme.s16
            spacing: Theme.s12
            Rectangle {
                visible: root.panel.m_InstructionInfoImage.visible
                width: parent.width
                height: width * 0.42
                radius: Theme.radiusTile
                color: Theme.peach
                clip: true
                Picture {
                    anchors.fill: parent
                    control: root.panel.m_InstructionInfoImage
                    fillMode: Image.PreserveAspectCrop
                }
            }
            AppText {
                control: root.panel.m_InstructionInfo
                role: "title"
                width: parent.width
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            PrimaryButton { control: root.panel.m_InstructionKnowBtn; look: "main"; width: parent.width }
        }
    }
}
