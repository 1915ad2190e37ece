import QtQuick
import Quibix

// The e-invoice form: the invoice kind and its carrier, the contact, the address or the
// donation, the rules and Next. Each section shows only when the chosen kind needs it.
PanelFrame {
    id: root
    required property UIInvoiceInfoPanel panel
    base: panel
    /// Points pay the whole order: the form asks only for the contact.
    readonly property bool points: panel.m_ZeroTip.visible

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
        id: flick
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

            // Points cover the order: Mochi cheers on a small stage and the tip says so, as the
            // page's one message; the contact asked for follows in a card of its own.
            Rectangle {
                id: pointsStage
                visible: root.points
                width: parent.width
                // The stage takes the room that the form leaves, within a figure's bounds.
                height: visible ? Math.max(150, Math.min(320, flick.height - Theme.s8 - contact.height - zeroTip.height - 3 * form.spacing - Theme.s24)) : 0
                radius: Theme.radiusCard
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.homeStageTop }
                    GradientStop { position: 1; color: Theme.homeStageBottom }
                }
                readonly property real podiumY: height - 44
                Rectangle { width: parent.height * 0.9; height: width; radius: width / 2; color: "white"; opacity: 0.32; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height * 0.06 }
                Sparkle { x: parent.width * 0.74; y: parent.height * 0.16 }
                Sparkle { x: parent.width * 0.2; y: parent.height * 0.42; scale: 0.7 }
                Rectangle { width: podium.width * 1.08; height: 26; radius: 13; color: Theme.shadow; anchors.horizontalCenter: parent.horizontalCenter; y: pointsStage.podiumY + 8 }
                Rectangle {
                    id: podium
                    width: Math.min(parent.width * 0.5, 200); height: 28; radius: 14
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: pointsStage.podiumY
                    gradient: Gradient {
                        GradientStop { position: 0; color: "white" }
                        GradientStop { position: 1; color: "#FFE9D2" }
                    }
                }
                Image {
                    objectName: "pointsMochi"
                    // The picture's feet stand at 93% of its height: on the podium's middle.
                    height: pointsStage.podiumY - Theme.s4
                    width: height
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: pointsStage.podiumY + 14 - height * 0.93
                    source: Theme.art("mochi-yay")
                    sourceSize: Qt.size(2 * width, 2 * height)
                    asynchronous: true
                }
            }
            AppText {
                id: zeroTip
                control: root.panel.m_ZeroTip
                visible: root.points
                width: parent.width
                role: "title"
                horizontalAlignment: Text.AlignHCenter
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
            // The contact: on the page in card mode, in a white card when points pay.
            Item {
                id: contact
                width: parent.width
                height: contactRows.height + 2 * contactRows.y
                Rectangle { anchors.fill: parent; visible: root.points; radius: Theme.radiusCard; color: Theme.card }
                Column {
                    id: contactRows
                    x: root.points ? Theme.s16 : 0
                    y: x
                    width: parent.width - 2 * x
                    spacing: Theme.s12
                    Heading { control: root.panel.m_ContactTitle; role: root.points ? "title" : "heading" }
                    // In points-only mode the tip stands under the stage: it shows once.
                    AppText {
                        control: root.panel.m_TipText
                        width: parent.width
                        color: Theme.muted
                        visible: root.panel.m_TipText.visible && !root.points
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
                }
            }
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
            // Where the field stands in the form, through the card that may hold it.
            readonly property point at: {
                let p = Qt.point(0, 0)
                for (let i = field; i && i !== form; i = i.parent)
                    p = Qt.point(p.x + i.x, p.y + i.y)
                return Qt.point(form.x + p.x, form.y + p.y)
            }
            control: root.panel.m_PasteBtn
            x: field ? at.x + field.width - width - Theme.s8 : 0
            y: field ? at.y + field.boxY + (Theme.fieldHeight - height) / 2 : 0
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
