import QtQuick
import Quibix

// The account hub: a profile card (photo, name, UID with its copy button, sign-in channel),
// then two white cards of rows, the user's things and the account's.
PanelFrame {
    id: root
    required property UIMyPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: content.implicitHeight + Theme.s24
        clip: true
        Column {
            id: content
            x: Theme.margin
            y: Theme.s8
            width: parent.width - 2 * Theme.margin
            spacing: Theme.cardGap

            Rectangle {
                width: parent.width
                height: profile.implicitHeight + 2 * Theme.s16
                radius: Theme.radiusCard
                color: Theme.card
                Column {
                    id: profile
                    x: Theme.s16
                    y: Theme.s16
                    width: parent.width - 2 * Theme.s16
                    spacing: Theme.s12
                    Row {
                        width: parent.width
                        spacing: Theme.s16
                        Rectangle {
                            width: 72; height: 72; radius: 36
                            color: Theme.peach
                            clip: true
                            Picture { anchors.fill: parent; anchors.margins: 4; control: root.panel.m_UserThumbnail }
                        }
                        Column {
                            width: parent.width - 72 - Theme.touch - 2 * Theme.s16
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Theme.s4
                            AppText { control: root.panel.m_UserName; role: "title"; width: parent.width; elide: Text.ElideRight }
                            Row {
                                spacing: Theme.s4
                                AppText {
                                    control: root.panel.m_QuibixId
                                    role: "caption"
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                                Item {
                                    objectName: root.panel.m_CopyBtn.objectName
                                    visible: root.panel.m_CopyBtn.visible
                                    enabled: root.panel.m_CopyBtn.interactable
                                    width: Theme.touch; height: Theme.touch
                                    anchors.verticalCenter: parent.verticalCenter
                                    Accessible.role: Accessible.Button
                                    Image {
                                        objectName: root.panel.m_CopyImage.objectName
                                        visible: root.panel.m_CopyImage.visible
                                        anchors.centerIn: parent
                                        source: Theme.icon(root.panel.m_CopyBtn.icon, Theme.muted)
                                        width: 18; height: 18; sourceSize: Qt.size(36, 36)
                                    }
                                    TapHandler { onTapped: root.panel.m_CopyBtn.click() }
                                }
                            }
                        }
                        RoundButton { control: root.panel.m_EditBtn; anchors.verticalCenter: parent.verticalCenter }
                    }
                    Row {
                        visible: root.panel.m_LoginAccountMessage.visible
                        width: parent.width
                        spacing: Theme.s8
                        Picture { control: root.panel.m_LoginAccountIcon; width: 20; height: 20 }
                        AppText { control: root.panel.m_LoginAccountMessage; role: "caption"; width: parent.width - 28; wrapMode: Text.Wrap }
                    }
                    PrimaryButton { control: root.panel.m_LoginBtn; look: "main"; width: parent.width }
                }
            }
            Rectangle {
                width: parent.width
                height: thingRows.height
                radius: Theme.radiusCard
                color: Theme.card
                Column {
                    id: thingRows
                    width: parent.width
                    CardRow { control: root.panel.m_AvatarListBtn; iconName: "person-bounding-box"; tintIndex: 0 }
                    CardRow { control: root.panel.m_StickerBtn; iconName: "emoji-smile"; tintIndex: 1 }
                    CardRow { control: root.panel.m_GalleryBtn; iconName: "images"; tintIndex: 2 }
                    CardRow { control: root.panel.m_FriendBtn; iconName: "people"; tintIndex: 3 }
                }
            }
            Rectangle {
                width: parent.width
                height: accountRows.height
                radius: Theme.radiusCard
                color: Theme.card
                Column {
                    id: accountRows
                    width: parent.width
                    CardRow { control: root.panel.m_CouponBtn; iconName: "ticket-perforated"; tintIndex: 4 }
                    CardRow { control: root.panel.m_TransactionButton; iconName: "receipt"; tintIndex: 5 }
                    CardRow { control: root.panel.m_SettingBtn; iconName: "gear"; tintIndex: 1 }
                }
            }
        }
    }
}
