import QtQuick
import Quibix

// A saved photo or video over the whole screen; back at the top left, the action sheet at
// the top right: delete, save to the album, share.
PanelFrame {
    id: root
    required property UIGalleryPreviewPanel panel
    base: panel
    backdrop: "transparent"

    MediaPreview { preview: root.panel.preview }
    RoundButton { control: root.panel.m_CloseBtn; x: Theme.margin; y: Theme.s16 }
    RoundButton {
        control: root.panel.m_FunctionBtn
        anchors.right: parent.right; anchors.rightMargin: Theme.margin
        y: Theme.s16
    }
    BottomSheet {
        sheet: root.panel.extraAction
        closeControl: root.panel.extraAction.m_CloseBtn
        AppText { control: root.panel.extraAction.m_Title; role: "heading"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        PrimaryButton { control: root.panel.extraAction.m_SaveBtn; width: parent.width }
        SecondaryButton { control: root.panel.extraAction.m_ShareBtn; width: parent.width }
        AppButton { control: root.panel.extraAction.m_DeleteBtn; width: parent.width }
    }
}
