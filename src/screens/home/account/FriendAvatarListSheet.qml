import QtQuick
import Quibix

// The friend's sheet: the avatars the friend shares (or a line saying there are none) with the
// share reminder, then the user's avatars this friend may and may not use. In edit mode a tap
// moves an avatar between the two rows.
SheetFrame {
    id: root
    required property UIFriendAvatarList sheet
    panelSheet: sheet
    closeButton: sheet.m_CloseBtn

    AppText { control: root.sheet.m_Title; role: "heading"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    Flow {
        objectName: "friendAvatars"
        width: parent.width
        spacing: Theme.gridGap
        visible: root.sheet.m_ContentTrans.visible
        Repeater {
            model: root.sheet.friendAvatars
            AvatarTile { required property UIThumbnail modelData; objectName: "shared_" + modelData.objectName; picture: modelData.m_Thumbnail }
        }
    }
    AppText { control: root.sheet.m_NoFriendAvatarPart; width: parent.width; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
    SecondaryButton { control: root.sheet.m_ShareBtn; width: parent.width }
    Rectangle { width: parent.width; height: 1; color: Theme.divider }
    AppText { control: root.sheet.m_AuthAvatarText; role: "title"; width: parent.width }
    AuthRow { cells: root.sheet.authCells; prefix: "auth_" }
    AppText { control: root.sheet.m_UnAuthAvatarText; role: "title"; width: parent.width }
    AuthRow { cells: root.sheet.unAuthCells; prefix: "unauth_" }
    footer: PrimaryButton { control: root.sheet.m_Button; width: parent.width }

    component AuthRow: Flow {
        id: flow
        property var cells: []
        property string prefix: ""
        width: parent.width
        spacing: Theme.gridGap
        Repeater {
            model: flow.cells
            AvatarTile {
                id: cellTile
                required property UIAuthAvatarContent modelData
                objectName: flow.prefix + modelData.objectName
                picture: modelData.m_Thumbnail
                badgeIcon: modelData.m_AddIcon.visible ? "plus-lg" : modelData.m_RemoveIcon.visible ? "dash-lg" : ""
                badgeColor: modelData.m_AddIcon.visible ? Theme.success : Theme.danger
                Accessible.role: Accessible.Button
                Accessible.name: objectName
                TapHandler { onTapped: cellTile.modelData.m_Button.click() }
            }
        }
    }
}
