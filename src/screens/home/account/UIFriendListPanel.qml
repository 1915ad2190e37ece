import QtQuick
import Quibix

// Two tabs over a swipeable pager: friend rows with the first avatar each shares, and the
// invitations with their accept buttons under an explanatory line. The add-friend button sits
// in the top bar and at the bottom.
PanelFrame {
    id: root
    required property UIFriendListPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn; rightButton: root.panel.m_AddFriendBtn }
    TabTrack {
        id: tabs
        anchors.top: bar.bottom
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        tabs: [root.panel.m_FriendTab, root.panel.m_InviteTab]
        offColour: Theme.tabOff
    }
    PagerView {
        id: pages
        pager: root.panel.m_HorizontalScrollSnap
        anchors.top: tabs.bottom
        anchors.topMargin: Theme.s12
        anchors.bottom: invite.top
        anchors.bottomMargin: Theme.s12
        width: parent.width
        pageLayout: Component {
            Item {
                id: page
                property QtObject page: null
                readonly property bool invites: page.page !== null && page.page.key === "Invite"
                EmptyList {
                    objectName: page.page ? "emptyList-" + page.page.key : ""
                    anchors.centerIn: parent
                    text: page.page ? page.page.backgroundText : ""
                    line: page.page ? page.page.backgroundLine : ""
                    visible: text !== ""
                }
                Flickable {
                    anchors.fill: parent
                    contentHeight: list.height + Theme.s24
                    clip: true
                    Column {
                        id: list
                        x: Theme.margin
                        width: parent.width - 2 * Theme.margin
                        spacing: Theme.s8
                        AppText { control: root.panel.m_WaitingText; visible: page.invites && text !== ""; width: parent.width; color: Theme.muted; role: "caption" }
                        Repeater {
                            model: page.invites ? [] : root.panel.friendRows
                            PersonCard {
                                id: friendCard
                                required property UIFriendContent modelData
                                cell: modelData
                                name: modelData.m_NameText
                                Rectangle {
                                    width: 48; height: 48; radius: Theme.radiusTile
                                    color: Theme.cell
                                    visible: friendCard.modelData.m_AvatarThumbnail.shown
                                    Picture { control: friendCard.modelData.m_AvatarThumbnail.m_Thumbnail; anchors.fill: parent; anchors.margins: 4 }
                                }
                            }
                        }
                        Repeater {
                            model: page.invites ? root.panel.inviteRows : []
                            PersonCard {
                                id: inviteCard
                                required property UIInviteFriendContent modelData
                                cell: modelData
                                name: modelData.m_NameText
                                PrimaryButton { control: inviteCard.modelData.m_AgreeBtn; width: 104; height: 40 }
                            }
                        }
                    }
                }
            }
        }
    }
    PrimaryButton {
        id: invite
        control: root.panel.m_InviteButton
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24
    }
    FriendAvatarListSheet { sheet: root.panel.m_UIFriendAvatarList }
    SharedAvatarPickerSheet { sheet: root.panel.m_UISharedAvatarPicker }
}
