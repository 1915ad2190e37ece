import QtQuick
import Quibix

// A white card on a scrolling page: the heading, what happens next, the UID field with its paste
// offer and the user's own UID to pass on; the send button at the bottom.
PanelFrame {
    id: root
    required property UIInviteFriendPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    Flickable {
        id: scroll
        objectName: "m_Scroll"
        anchors.top: bar.bottom
        anchors.bottom: send.top
        anchors.bottomMargin: Theme.s8
        width: parent.width
        contentHeight: card.height + 2 * Theme.s8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        TapHandler { onTapped: root.panel.OnPanelTap() }
        Connections {
            target: root.panel
            function onScrollToTop() { scroll.contentY = 0 }
        }
        Rectangle {
            id: card
            y: Theme.s8
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            height: body.height + 2 * Theme.s16
            radius: Theme.radiusCard
            color: Theme.card
            Column {
                id: body
                x: Theme.s16
                y: Theme.s16
                width: parent.width - 2 * Theme.s16
                spacing: Theme.s12
                Rectangle {
                    width: 56; height: 56; radius: Theme.radiusTile
                    color: Theme.tint(4)
                    Image { anchors.centerIn: parent; source: Theme.icon("person-plus", Theme.ink); width: 28; height: 28; sourceSize: Qt.size(56, 56) }
                }
                AppText { control: root.panel.m_InviteTitle; role: "title"; width: parent.width }
                AppText { control: root.panel.m_InviteDetail; width: parent.width; color: Theme.muted }
                Item {
                    width: parent.width
                    height: field.height
                    InputField {
                        id: field
                        control: root.panel.m_FriendIdInput
                        width: parent.width
                        onLongPressed: root.panel.OnInputFieldOld()
                    }
                    SecondaryButton {
                        control: root.panel.m_PasteBtn
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.s8
                        anchors.verticalCenter: field.verticalCenter
                        width: 96; height: 40
                    }
                }
                AppText { control: root.panel.m_IdErrorMessage; role: "caption"; width: parent.width; color: Theme.danger; visible: text !== "" }
                Row {
                    spacing: Theme.s8
                    visible: root.panel.m_MyUid.text !== ""
                    Image { source: Theme.icon("person-badge", Theme.muted); width: 16; height: 16; sourceSize: Qt.size(32, 32); anchors.verticalCenter: parent.verticalCenter }
                    AppText { control: root.panel.m_MyUid; role: "caption"; color: Theme.muted }
                }
            }
        }
    }
    PrimaryButton {
        id: send
        control: root.panel.m_SendInviteBtn
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24
        opacity: root.panel.sendEnabled ? 1 : 0.45
    }
}
