import Quibix

// The phone's permission prompt: deny on the left, allow on the right.
ChoiceSheetFrame {
    id: root
    required property UIPermissionPrompt prompt
    sheet: prompt
    SecondaryButton { control: root.prompt.m_DenyBtn; width: (parent.width - Theme.s12) / 2 }
    PrimaryButton { control: root.prompt.m_AllowBtn; width: (parent.width - Theme.s12) / 2 }
}
