import QtQuick
import Quibix

// The e-invoice form: the invoice kind and its carrier, the contact, the address or the
// donation, the rules and Next. Each section shows only when the chosen kind needs it.
PanelFrame {
    id: root
    required property UIInvoiceInfoPanel panel
    base: panel

    component Card: Rectangle {
        default property alias rows: rows.data
        width: parent.width
        height: visible ? rows.height : 0
        radius: Theme.radiusCard
        color: Theme.card
        Column { id: rows; width: parent.width }
    }
    component Heading: AppText {
        role: "heading"
        width: parent.width
        visible: control && control.visible && control.text !== ""
    }

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: next.top
        anchors.bottomMargin: Theme.s12
        width: parent.width
        contentHeight: form.height + Theme.s24
        clip: true
        Column {
            id: form
            x: Theme.margin
            y: Theme.s8
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s12

            // Points cover the order: Mochi says so in a card, and the contact asked for follows.
            Rectangle {
                visible: root.panel.m_ZeroTip.visible
                width: parent.width
                height: visible ? Math.max(zeroArt.height, zeroTip.implicitHeight) + 2 * Theme.s16 : 0
                radius: Theme.radiusCard
                color: Theme.card
                MochiDisc {
                    id: zeroArt
                    x: Theme.s16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 72
                }
                AppText {
                    id: zeroTip
                    control: root.panel.m_ZeroTip
                    anchors.left: zeroArt.right
                    anchors.leftMargin: Theme.s12
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.s16
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            Heading { control: root.panel.m_InvoiceTitle; visible: root.panel.m_InvoiceTypeRoot.visible }
            Card {
                visible: root.panel.m_InvoiceTypeRoot.visible
                CardRow { control: root.panel.m_InvoiceTypeBtn; iconName: "receipt"; tintIndex: 0 }
                CardRow {
                    control: root.panel.m_CarrierTypeBtn
                    wanted: root.panel.m_CarrierRoot.visible
                    iconName: "wallet2"
                    tintIndex: 2
                }
            }
            InputField {
                id: carrierField
                control: root.panel.m_CarrierIdInput
                width: parent.width
                visible: root.panel.m_CarrierRoot.visible && root.panel.m_CarrierIdInput.visible
                onLongPressed: root.panel.OnInputFieldOld()
            }
            Heading { control: root.panel.m_ContactTitle }
            // In points-only mode the tip repeats the card above: it shows once.
            AppText {
                control: root.panel.m_TipText
                width: parent.width
                color: Theme.muted
                visible: root.panel.m_TipText.visible && !root.panel.m_ZeroTip.visible
            }
            InputField {
                id: buyerIdField
                control: root.panel.m_BuyerIdInput
                width: parent.width
                visible: root.panel.m_BuyerIdInput.visible
                onLongPressed: root.panel.OnInputFieldOld()
            }
            InputField { id: nameField; control: root.panel.m_BuyerNameInput; width: parent.width; onLongPressed: root.panel.OnInputFieldOld() }
            InputField { id: emailField; control: root.panel.m_EmailInput; width: parent.width; onLongPressed: root.panel.OnInputFieldOld() }
            Heading { control: root.panel.m_AddressTitle; visible: root.panel.m_AddressRoot.visible }
            Card {
                visible: root.panel.m_AddressRoot.visible
                CardRow { control: root.panel.m_CountyBtn; iconName: "geo-alt"; tintIndex: 1 }
                CardRow {
                    control: root.panel.m_DistrictBtn
                    iconName: "signpost"
                    tintIndex: 3
                    opacity: root.panel.m_DistrictBtn.interactable ? 1 : 0.45
                }
            }
            InputField {
                id: addressField
                control: root.panel.m_AddressInput
                width: parent.width
                visible: root.panel.m_AddressRoot.visible
                onLongPressed: root.panel.OnInputFieldOld()
            }
            Card {
                visible: root.panel.m_DonationRoot.visible
                AppText {
                    control: root.panel.m_DonationAgencyText
                    x: Theme.s16
                    width: parent.width - 2 * Theme.s16
                    topPadding: Theme.s12
                    bottomPadding: Theme.s12
                }
            }
            Card {
                visible: root.panel.m_RuleText.visible
                CardRow {
                    control: root.panel.m_RuleBtn
                    label: root.panel.m_RuleText.text
                    wrapLabel: true
                    iconName: "info-circle"
                    tintIndex: 4
                }
            }
        }
        MouseArea {
            // While a paste is offered, a tap anywhere else on the form withdraws it.
            objectName: "m_PasteBackdrop"
            width: parent.width
            height: Math.max(parent.height, form.height + Theme.s24)
            visible: root.panel.m_PasteBtn.visible
            z: 1
            onClicked: root.panel.OnPanelTap()
        }
        // The offered paste floats at the right end of the input it goes into.
        SecondaryButton {
            readonly property Item field: ({
                "m_CarrierIdInput": carrierField, "m_BuyerIdInput": buyerIdField, "m_BuyerNameInput": nameField,
                "m_EmailInput": emailField, "m_AddressInput": addressField
            })[root.panel.pasteTarget] || null
            control: root.panel.m_PasteBtn
            x: form.x + form.width - width - Theme.s8
            y: field ? form.y + field.y + field.boxY + (Theme.fieldHeight - height) / 2 : 0
            width: 96; height: 40
            z: 2
        }
    }
    Item {
        id: next
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: Theme.buttonHeight
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24
        PrimaryButton { control: root.panel.m_NextBtn; anchors.fill: parent }
    }
}
