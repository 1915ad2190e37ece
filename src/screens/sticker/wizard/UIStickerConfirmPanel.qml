import QtQuick
import Quibix

// What will be made: for LINE a card with the cover, both names and the count; every sticker
// three across; the makings left and the hint; the terms and the buy button at the foot.
PanelFrame {
    id: root
    required property UIStickerConfirmPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn; rightButton: root.panel.m_ExitBtn; steps: root.panel.m_Steps.count; step: root.panel.m_Steps.step }
    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: foot.top
        width: parent.width
        contentHeight: body.implicitHeight + Theme.s24
        clip: true
        Column {
            id: body
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s16
            Rectangle {
                visible: root.panel.m_InfoObj.visible
                width: parent.width
                height: 128
                radius: Theme.radiusCard
                color: Theme.card
                Rectangle {
                    id: cover
                    x: Theme.s12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 104; height: 104; radius: Theme.radiusTile
                    color: Theme.peach
                    Picture { control: root.panel.m_CoverStickerImage; anchors.fill: parent; anchors.margins: Theme.s4 }
                }
                Column {
                    anchors.left: cover.right
                    anchors.leftMargin: Theme.s12
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.s12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.s4
                    // A name is never broken over lines.
                    AppText { control: root.panel.m_ChineseNameText; role: "title"; width: parent.width; wrapMode: Text.NoWrap; elide: Text.ElideRight }
                    AppText { control: root.panel.m_EnglishNameText; width: parent.width; wrapMode: Text.NoWrap; elide: Text.ElideRight }
                    AppText { control: root.panel.m_StickerCountText; role: "caption"; color: Theme.muted }
                }
            }
            // A set of one or two stickers shows them large, not as a corner of an empty row.
            StickerGrid {
                id: grid
                width: parent.width
                columns: root.panel.cells.length <= 2 ? 2 : 3
                Repeater {
                    model: root.panel.cells
                    Rectangle {
                        required property var modelData
                        objectName: "confirm_" + modelData.objectName
                        width: grid.side; height: grid.side
                        radius: Theme.radiusTile
                        color: Theme.cell
                        Picture { control: parent.modelData.m_Thumbnail; anchors.fill: parent; anchors.margins: Theme.s4 }
                    }
                }
            }
            Rectangle {
                width: parent.width
                height: credits.implicitHeight + 2 * Theme.s16
                radius: Theme.radiusCard
                color: Theme.card
                Column {
                    id: credits
                    x: Theme.s16; y: Theme.s16
                    width: parent.width - 2 * Theme.s16
                    spacing: Theme.s8
                    Item {
                        visible: root.panel.m_RemainText.visible
                        width: parent.width
                        height: remain.implicitHeight
                        AppText { id: remain; control: root.panel.m_RemainText; width: parent.width - count.width - Theme.s8 }
                        AppText { id: count; control: root.panel.m_RemainCount; role: "title"; anchors.right: parent.right; color: Theme.orangeText }
                    }
                    AppText { control: root.panel.m_Hint; role: "caption"; width: parent.width; color: Theme.muted }
                }
            }
            AppText { control: root.panel.m_TermsText; role: "caption"; width: parent.width; color: Theme.muted }
        }
    }
    Column {
        id: foot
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
}
