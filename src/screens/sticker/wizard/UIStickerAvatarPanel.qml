import QtQuick
import Quibix

// The set's main avatar and its companions, three across, an invite link and Next at the foot.
PanelFrame {
    id: root
    required property UIStickerAvatarPanel panel
    base: panel
    readonly property real side: (width - 2 * Theme.margin - 2 * Theme.gridGap) / 3

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn; steps: root.panel.m_Steps.count; step: root.panel.m_Steps.step }
    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: foot.top
        width: parent.width
        contentHeight: body.implicitHeight + Theme.s24
        clip: true
        Column {
            id: body
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s12
            AppText { control: root.panel.m_MainAvatarTitle; role: "title"; width: parent.width }
            Grid {
                columns: 3
                spacing: Theme.gridGap
                Repeater {
                    model: root.panel.mainCells
                    AvatarChoiceTile { required property var modelData; cell: modelData; width: root.side; height: root.side }
                }
            }
            AppText { control: root.panel.m_SubAvatarTitle; role: "title"; width: parent.width; topPadding: Theme.s12 }
            Grid {
                columns: 3
                spacing: Theme.gridGap
                AvatarChoiceTile {
                    visible: root.panel.m_UIIPAvatarContent.shown
                    prefix: "companion_"
                    cell: root.panel.m_UIIPAvatarContent
                    width: root.side; height: root.side
                    opacity: 0.85
                }
                Repeater {
                    model: root.panel.subCells
                    AvatarChoiceTile { required property var modelData; cell: modelData; prefix: "companion_"; width: root.side; height: root.side }
                }
            }
        }
    }
    Column {
        id: foot
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s16
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s8
        SecondaryButton { control: root.panel.m_InviteBtn; width: parent.width }
        PrimaryButton { control: root.panel.m_NextBtn; width: parent.width }
    }
}
