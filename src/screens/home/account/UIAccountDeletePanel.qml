import QtQuick
import Quibix

// Main sub-page: a reason chooser, the other reason's text with its counter and the consent.
// Confirmation sub-page: the warning and the text to type. The send button is shared. A field
// that the button refused has a danger edge and says why under it.
PanelFrame {
    id: root
    required property UIAccountDeletePanel panel
    base: panel

    // A white card that holds a control, as a field: refused, a danger edge and the reason under it.
    component FieldCard: Column {
        id: fieldCard
        default property alias content: card.data
        property string error: ""
        property real cardHeight: Theme.rowHeight
        width: parent.width
        spacing: Theme.s4
        Rectangle {
            id: card
            width: parent.width
            height: fieldCard.cardHeight
            radius: Theme.radiusCard
            color: Theme.card
            border.width: fieldCard.error !== "" ? 2 : 0
            border.color: Theme.danger
        }
        FieldError { width: parent.width; text: fieldCard.error }
    }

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
                FieldCard {
                    error: root.panel.m_SelectBtn.error
                    CardRow { control: root.panel.m_SelectBtn; iconName: "chat-left-text"; tintIndex: 1 }
                }
                InputField {
                    visible: root.panel.m_OtherReasonsRoot.visible
                    control: root.panel.m_OtherReasons
                    counter: root.panel.m_ReasonTextLimit.text
                    multiLine: true
                    width: parent.width
                }
                FieldCard {
                    error: root.panel.m_ConfirmToggle.error
                    cardHeight: agree.height + 2 * Theme.s12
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
