import Quibix

// The sign-in providers' account chooser: a new, empty member or the furnished sample member.
ChoiceSheetFrame {
    id: root
    required property UIAccountChooser chooser
    sheet: chooser
    SecondaryButton { control: root.chooser.m_NewMemberBtn; width: (parent.width - Theme.touch - 2 * Theme.s12) / 2 }
    PrimaryButton { control: root.chooser.m_FurnishedMemberBtn; width: (parent.width - Theme.touch - 2 * Theme.s12) / 2 }
    RoundButton { control: root.chooser.m_ChooserCancelBtn; iconName: "x-lg" }
}
