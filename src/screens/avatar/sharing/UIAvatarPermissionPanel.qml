import QtQuick
import Quibix

PanelFrame {
    id: root
    required property UIAvatarPermissionPanel panel
    base: panel

    component FriendRow: Rectangle {
        id: row
        required property UIAuthFriendContent modelData
        property bool pickable: false
        objectName: modelData.objectName
        width: parent ? parent.width : 0
        height: 56
        radius: Theme.radiusTile
        color: Theme.cell
        Rectangle {
            id: initial
            x: Theme.s12
            anchors.verticalCenter: parent.verticalCenter
            width: 36; height: 36; radius: 18
            color: Theme.lilac
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: row.modelData.m_NameText.text.charAt(0)
                font.family: Theme.fontFamily; font.pixelSize: Theme.body; font.bold: true
                color: Theme.purple
            }
        }
        AppText {
            control: row.modelData.m_NameText
            anchors.left: initial.right
            anchors.leftMargin: Theme.s12
            anchors.verticalCenter: parent.verticalCenter
        }
        Rectangle {
            visible: row.pickable
            anchors.right: parent.right
            anchors.rightMargin: Theme.s16
            anchors.verticalCenter: parent.verticalCenter
            width: 24; height: 24; radius: 7
            readonly property bool on: row.modelData.m_Toggle.checked
            color: on ? Theme.orangeBottom : Theme.card
            border.width: on ? 0 : 2
            border.color: Theme.controlBorder
            Image { visible: parent.on; anchors.centerIn: parent; source: Theme.icon("check-lg", "white"); width: 16; height: 16; sourceSize: Qt.size(32, 32) }
        }
        TapHandler { enabled: row.pickable; onTapped: row.modelData.m_Toggle.toggle() }
    }

    TopBar {
        id: bar
        title: root.panel.m_PanelTitle.text
        leftButton: root.panel.m_ExitBtn
    }
    // The buttons follow the rights under the picture, so that no empty band opens above them
    // on a tall screen; a long list of friends scrolls them along.
    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: body.implicitHeight + Theme.s24
        clip: true
        Column {
            id: body
            y: Theme.s24
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s16
            // The avatar on a tinted card: a square picture inside a round disc would be cut
            // at its corners, since a clip follows the bounding box and not the radius.
            Rectangle {
                objectName: "m_AvatarPicture"
                width: Math.min(parent.width, 240); height: width
                radius: Theme.radiusCard
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.peach
                Rectangle {
                    anchors.fill: parent; anchors.margins: Theme.s24
                    radius: Theme.radiusTile
                    color: Theme.card
                    Picture { control: root.panel.m_Thumbnail.m_Thumbnail; anchors.fill: parent; anchors.margins: Theme.s4; fallbackArt: "mochi-wave" }
                }
                Spinner { objectName: "m_AvatarLoading"; anchors.centerIn: parent; visible: root.panel.m_Thumbnail.m_IconDownloading.visible }
            }
            Rectangle {
                width: parent.width
                height: Theme.rowHeight
                radius: Theme.radiusCard
                color: root.panel.rightsGreyed ? Theme.handle : Theme.card
                CardRow {
                    control: root.panel.m_SelectAuthBtn
                    iconName: "people-fill"
                    tintIndex: 4
                    chevron: root.panel.m_SelectAuthBtn.interactable
                    opacity: root.panel.rightsGreyed ? 0.6 : 1
                }
            }
            AppText { control: root.panel.m_DescriptionText; width: parent.width; color: Theme.muted }
            Column {
                visible: root.panel.m_AuthListRoot.visible
                width: parent.width
                spacing: Theme.s8
                Item {
                    width: parent.width
                    height: Theme.touch
                    AppText { control: root.panel.m_AuthListTitle; role: "title"; anchors.verticalCenter: parent.verticalCenter }
                    AppButton { control: root.panel.m_EditBtn; styleOverride: 3; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter }
                }
                Repeater {
                    model: root.panel.friendRows
                    delegate: FriendRow {}
                }
            }
            Item { width: 1; height: Theme.s8 }
            PrimaryButton { control: root.panel.m_SaveBtn; width: parent.width }
            // Deleting is for good: the plain button speaks in the danger colour.
            AppButton { control: root.panel.m_DeleteAvatar; styleOverride: 3; textLook: "danger"; width: parent.width }
        }
    }

    BottomSheet {
        sheet: root.panel.m_AvatarPermissionSelect
        closeControl: root.panel.m_AvatarPermissionSelect.m_CloseBtn
        AppText { control: root.panel.m_AvatarPermissionSelect.m_Title; role: "heading"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        SecondaryButton { control: root.panel.m_AvatarPermissionSelect.m_PrivateBtn; width: parent.width }
        SecondaryButton { control: root.panel.m_AvatarPermissionSelect.m_PublicBtn; width: parent.width }
        SecondaryButton { control: root.panel.m_AvatarPermissionSelect.m_AuthBtn; width: parent.width }
    }
    BottomSheet {
        sheet: root.panel.m_AvatarAuthFriendPicker
        closeControl: root.panel.m_AvatarAuthFriendPicker.m_CloseBtn
        AppText { control: root.panel.m_AvatarAuthFriendPicker.m_Title; role: "heading"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        AppText { control: root.panel.m_AvatarAuthFriendPicker.m_EmptyText; width: parent.width; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
        Repeater {
            model: root.panel.m_AvatarAuthFriendPicker.rows
            delegate: FriendRow { pickable: true }
        }
        PrimaryButton { control: root.panel.m_AvatarAuthFriendPicker.m_SaveBtn; width: parent.width }
    }
}
