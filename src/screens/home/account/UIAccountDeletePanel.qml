import QtQuick
import Quibix

// Main sub-page: a reason chooser, the other reason's text with its counter and the consent.
// Confirmation sub-page: the warning and the text to type. The send button is shared.
PanelFrame {
    id: root
    required property UIAccountDeletePanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_ExistBtn }
    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: send.top
        anchors.bottomMargin: Theme.s12
        width: parent.width
        contentHeight: pages.height + Theme.s24
        clip: true
        Item {
            id: pages
            x: Theme.margin
            y: Theme.s8
            width: parent.width - 2 * Theme.margin
            height: root.panel.m_MainPage.visible ? main.height : confirm.height
            Column {
                id: main
                visible: root.panel.m_MainPage.visible
                width: parent.width
                spacing: Theme.s16
                AppText { control: root.panel.m_SubTitle; role: "title"; width: parent.width }
                Rectangle {
                    width: parent.width
                    height: Theme.rowHeight
                    radius: Theme.radiusCard
                    color: Theme.card
                    CardRow { control: root.panel.m_SelectBtn; iconName: "chat-left-text"; tintIndex: 1 }
                }
                InputField {
                    visible: root.panel.m_OtherReasonsRoot.visible
                    control: root.panel.m_OtherReasons
                    counter: root.panel.m_ReasonTextLimit.text
                    multiLine: true
                    width: parent.width
                }
                Rectangle {
                    width: parent.width
                    height: agree.height + 2 * Theme.s12
                    radius: Theme.radiusCard
                    color: Theme.card
                    CheckRow { id: agree; control: root.panel.m_ConfirmToggle; x: Theme.s16; y: Theme.s12; width: parent.width - 2 * Theme.s16 }
                }
            }
            Column {
                id: confirm
                visible: root.panel.m_ConfirmationPage.visible
                width: parent.width
                spacing: Theme.s16
                MochiDisc { failed: true; width: 112; anchors.horizontalCenter: parent.horizontalCenter }
                AppText { control: root.panel.m_ConfirmTitle; role: "heading"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
                AppText { control: root.panel.m_ConfirmTip; width: parent.width; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
                InputField { control: root.panel.m_ConfirmField; width: parent.width }
            }
        }
    }
    Item {
        id: send
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: Theme.buttonHeight
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24
        // The last step deletes the account: its button is the destructive one.
        AppButton {
            control: root.panel.m_SendTheApplication
            anchors.fill: parent
            styleOverride: root.panel.m_ConfirmationPage.visible ? 2 : 0
            looksDisabled: !root.panel.sendEnabled
        }
    }
}
