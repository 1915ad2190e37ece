import QtQuick
import Quibix

// The picker shown while accepting an invitation: the user's avatars already shared with some
// friends and the private ones, the newest chosen; confirming sends the acceptance with them.
SheetFrame {
    id: root
    required property UISharedAvatarPicker sheet
    panelSheet: sheet
    closeButton: sheet.m_CloseBtn

    AppText { control: root.sheet.m_Title; role: "heading"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    AppText { control: root.sheet.m_Detail; width: parent.width; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
    AppText { control: root.sheet.m_AuthAvatarText; role: "title"; width: parent.width }
    ChoiceRow { cells: root.sheet.authCells }
    AppText { control: root.sheet.m_PrivateAvatarText; role: "title"; width: parent.width }
    ChoiceRow { cells: root.sheet.privateCells }
    PrimaryButton { control: root.sheet.m_ConfirmBtn; width: parent.width }

    component ChoiceRow: Flow {
        id: flow
        property var cells: []
        width: parent.width
        spacing: Theme.gridGap
        Repeater {
            model: flow.cells
            AvatarTile {
                id: cellTile
                required property UIFriendAvatarContent modelData
                objectName: "pick_" + modelData.objectName
                picture: modelData.m_Thumbnail
                badgeIcon: modelData.m_CheckmarkGO.visible ? "check-lg" : ""
                border.width: modelData.m_CheckmarkGO.visible ? 2 : 0
                border.color: Theme.orangeBottom
                Accessible.role: Accessible.CheckBox
                Accessible.name: objectName
                TapHandler { onTapped: cellTile.modelData.m_Toggle.toggle() }
            }
        }
    }
}
