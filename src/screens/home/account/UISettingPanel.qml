import QtQuick
import Quibix

// Two white cards of rows: the app's settings, then the account; sign-out apart below.
PanelFrame {
    id: root
    required property UISettingPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    Item {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        Column {
            id: content
            x: Theme.margin
            y: Theme.s8
            width: parent.width - 2 * Theme.margin
            spacing: Theme.cardGap
            Rectangle {
                width: parent.width
                height: appRows.height
                radius: Theme.radiusCard
                color: Theme.card
                Column {
                    id: appRows
                    width: parent.width
                    CardRow { control: root.panel.m_PushNotificationBtn; iconName: "bell"; tintIndex: 0 }
                    CardRow { control: root.panel.m_LanguageBtn; iconName: "translate"; tintIndex: 4; value: root.panel.m_LanguageType.text }
                    CardRow { control: root.panel.m_QuestionBtn; iconName: "envelope"; tintIndex: 1 }
                    CardRow { control: root.panel.m_TermsBtn; iconName: "file-text"; tintIndex: 2 }
                    CardRow { control: root.panel.m_PrivacyBtn; iconName: "shield-lock"; tintIndex: 5 }
                    CardRow { label: root.panel.m_VersionLabel.text; value: root.panel.VersionNumber.text; iconName: "info-circle"; tintIndex: 3 }
                }
            }
            Rectangle {
                visible: root.panel.m_AccountSettingBtn.visible || root.panel.m_PaymentSettingBtn.visible || root.panel.m_MemberIdentiferRoot.visible
                width: parent.width
                height: accountRows.height
                radius: Theme.radiusCard
                color: Theme.card
                Column {
                    id: accountRows
                    width: parent.width
                    CardRow { control: root.panel.m_PaymentSettingBtn; iconName: "credit-card"; tintIndex: 3 }
                    CardRow { control: root.panel.m_AccountSettingBtn; iconName: "person-gear"; tintIndex: 1 }
                    CardRow {
                        objectName: "m_MemberIdentifer"
                        wanted: root.panel.m_MemberIdentiferRoot.visible
                        label: root.panel.m_MemberIdentiferLabel.text
                        value: root.panel.m_MemberIdentifer.text
                        iconName: "person-badge"; tintIndex: 2
                    }
                }
            }
            SecondaryButton {
                control: root.panel.m_LogoutBtn
                width: parent.width
            }
        }
    }
}
