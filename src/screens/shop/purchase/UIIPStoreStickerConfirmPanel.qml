import QtQuick
import Quibix

// The last step before paying: a card with the cover, set and order names and the way to see
// every sticker; the LINE explanation; the amount; the member's points; the card option; the
// terms and the pay button.
PanelFrame {
    id: root
    required property UIIPStoreStickerConfirmPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn; rightButton: root.panel.m_Exit }
    Flickable {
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
            Rectangle {
                width: parent.width
                height: 128
                radius: Theme.radiusCard
                color: Theme.card
                Rectangle {
                    id: cover
                    x: Theme.s12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 104; height: 104; radius: Theme.radiusTile
                    color: Theme.cell
                    Picture { control: root.panel.m_CoverStickerImage; anchors.fill: parent; anchors.margins: Theme.s4 }
                }
                Column {
                    anchors.left: cover.right
                    anchors.leftMargin: Theme.s12
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.s12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.s4
                    AppText { control: root.panel.m_StickerTitleText; role: "title"; width: parent.width; elide: Text.ElideRight; maximumLineCount: 2 }
                    AppText { control: root.panel.m_StickerOrderNameText; role: "caption"; width: parent.width; color: Theme.muted }
                    SecondaryButton { control: root.panel.m_CheckStickerBtn; width: Math.min(implicitWidth, parent.width) }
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
