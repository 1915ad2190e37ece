import Quibix

// The share sheet: show the file (when there is one) and copy, with a close button for cancel.
ChoiceSheetFrame {
    id: root
    required property UIShareSheet share
    sheet: share
    // Beside one or two text buttons the close button keeps its place on the row.
    SecondaryButton {
        control: root.share.m_ShowFileBtn
        width: (parent.width - Theme.touch - 2 * Theme.s12) / 2
    }
    PrimaryButton {
        control: root.share.m_CopyBtn
        width: root.share.m_ShowFileBtn.visible ? (parent.width - Theme.touch - 2 * Theme.s12) / 2
                                                : parent.width - Theme.touch - Theme.s12
    }
    RoundButton { control: root.share.m_ShareCancelBtn; iconName: "x-lg" }
}
