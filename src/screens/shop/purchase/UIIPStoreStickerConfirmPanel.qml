import QtQuick
import Quibix

// The last step before paying: the cover large on a stage, the set and order names beside the
// way to see every sticker; the LINE explanation; the amount; the member's points; the card
// option; the terms and the pay button.
PanelFrame {
    id: root
    required property UIIPStoreStickerConfirmPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn; rightButton: root.panel.m_Exit }
    Flickable {
        id: scroll
        visible: root.panel.m_LineScroll.visible
        anchors.top: bar.bottom
        anchors.bottom: footer.top
        width: parent.width
        contentHeight: body.implicitHeight + Theme.s24
        clip: true
        Column {
            id: body
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s16
            // The cover on the pastel stage that the set's preview page showed it on, as large as
            // the page leaves room for above the rest, which then ends just above the pay button;
            // a page that has more to show scrolls under a smaller stage.
            StickerShowcase {
                width: parent.width
                height: Math.max(parent.width * 0.45, Math.min(parent.width, scroll.height - details.implicitHeight - body.spacing - Theme.s24))
                picture: root.panel.m_CoverStickerImage
            }
            Column {
                id: details
                width: parent.width
                spacing: Theme.s16
                Item {
                    width: parent.width
                    height: Math.max(names.implicitHeight, check.height)
                    Column {
                        id: names
                        anchors.left: parent.left
                        anchors.right: check.left
                        anchors.rightMargin: Theme.s12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.s4
                        AppText { control: root.panel.m_StickerTitleText; role: "heading"; width: parent.width; elide: Text.ElideRight; maximumLineCount: 2 }
                        AppText { control: root.panel.m_StickerOrderNameText; role: "caption"; width: parent.width; color: Theme.muted }
                    }
                    SecondaryButton {
                        id: check
                        control: root.panel.m_CheckStickerBtn
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, parent.width / 2)
                    }
                }
                Rectangle {
                    visible: root.panel.m_LineStoreContentGo.shown
                    width: parent.width
                    height: lineInfo.implicitHeight + 2 * Theme.s12
                    radius: Theme.radiusCard
                    color: Theme.card
                    Column {
                        id: lineInfo
                        x: Theme.s16; y: Theme.s12
                        width: parent.width - 2 * Theme.s16
                        spacing: Theme.s8
                        Item {
                            objectName: "m_LineStoreContentGo"
                            width: parent.width
                            height: Math.max(Theme.touch, lineTitle.implicitHeight)
                            AppText { id: lineTitle; control: root.panel.m_LineStoreContentGo.m_Title; role: "title"; width: parent.width - 32; anchors.verticalCenter: parent.verticalCenter }
                            Image {
                                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                                source: Theme.icon("chevron-down", Theme.ink); width: 18; height: 18; sourceSize: Qt.size(36, 36)
                                rotation: root.panel.m_LineStoreContentGo.arrowRotation
                            }
                            TapHandler { onTapped: root.panel.m_LineStoreContentGo.m_Toggle.toggle() }
                        }
                        AppText {
                            visible: root.panel.m_LineStoreContentGo.m_CollapsibleDetail.visible
                            control: root.panel.m_LineStoreContentGo.m_Body
                            width: parent.width; color: Theme.muted
                        }
                    }
                }
                AppText { control: root.panel.m_StickerAmountText; role: "heading"; width: parent.width }
                Rectangle {
                    objectName: "m_Pelko"
                    visible: root.panel.m_Pelko.visible
                    width: parent.width
                    height: points.implicitHeight + 2 * Theme.s16
                    radius: Theme.radiusCard
                    color: Theme.card
                    Column {
                        id: points
                        x: Theme.s16; y: Theme.s16
                        width: parent.width - 2 * Theme.s16
                        spacing: Theme.s8
                        AppText { control: root.panel.m_PelkoTitle; role: "title"; width: parent.width }
                        Column {
                            visible: root.panel.m_HavePelkoPoint.visible
                            width: parent.width
                            spacing: Theme.s8
                            AppText { control: root.panel.m_AllPointText; width: parent.width }
                            Item {
                                width: parent.width
                                height: pointsInput.implicitHeight
                                InputField { id: pointsInput; control: root.panel.m_UseVexPointInput; width: parent.width }
                                Rectangle {
                                    visible: root.panel.m_VexInputDisable.visible
                                    anchors.fill: parent
                                    color: Theme.card; opacity: 0.6
                                    MouseArea { anchors.fill: parent }
                                }
                            }
                            AppText { control: root.panel.m_HavePelkoInfo; role: "caption"; width: parent.width; onLinkActivated: link => root.panel.OnClickHyperText(link) }
                        }
                        AppText {
                            visible: root.panel.m_NoPelkoPoint.visible
                            control: root.panel.m_NoPelkoInfo
                            width: parent.width
                            onLinkActivated: link => root.panel.OnClickHyperText(link)
                        }
                    }
                }
                Column {
                    visible: root.panel.m_PayType.visible && root.panel.m_CreditCardToggle.visible
                    width: parent.width
                    spacing: Theme.s8
                    AppText { control: root.panel.m_PayTypeTitle; role: "title"; width: parent.width }
                    CheckRow { control: root.panel.m_CreditCardToggle; width: parent.width }
                }
                AppText { control: root.panel.m_TermsText; role: "caption"; width: parent.width; color: Theme.muted }
            }
        }
    }
    Column {
        id: footer
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s8
        AppText {
            control: root.panel.m_HyperText
            role: "caption"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            onLinkActivated: link => root.panel.OnClickHyperText(link)
        }
        PrimaryButton { control: root.panel.m_BuyBtn; width: parent.width }
    }
    StoreStickersSheet { sheet: root.panel.m_UIIPStoreStickerContent }
}
