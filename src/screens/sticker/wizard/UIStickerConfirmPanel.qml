import QtQuick
import Quibix

// What will be made: for LINE the cover large on a stage, the names and the count, then every
// sticker three across; a set of one sticker shows it alone on the stage instead. Below, the
// makings left and the hint; the terms and the buy button at the foot.
PanelFrame {
    id: root
    required property UIStickerConfirmPanel panel
    base: panel
    readonly property bool single: panel.cells.length === 1

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn; rightButton: root.panel.m_ExitBtn; steps: root.panel.m_Steps.count; step: root.panel.m_Steps.step }
    Flickable {
        id: scroll
        anchors.top: bar.bottom
        anchors.bottom: foot.top
        anchors.bottomMargin: Theme.s8
        width: parent.width
        contentHeight: body.implicitHeight + Theme.s24
        clip: true
        Column {
            id: body
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s16
            // A LINE set's cover, or a set's only sticker, large on the stage of the sticker steps.
            StickerShowcase {
                visible: root.panel.m_InfoObj.visible || root.single
                objectName: root.single ? "confirm_" + root.panel.cells[0].objectName : ""
                width: parent.width
                // A lone sticker takes what the page leaves above the rest, as a picture in its own
                // right; a cover stays clear of the stickers listed under it.
                height: root.single ? Math.max(parent.width * 0.8, Math.min(parent.width * 1.2, scroll.height - rest.implicitHeight - body.spacing - Theme.s24))
                                    : Math.round(parent.width * 0.55)
                pictureSide: root.single ? 300 : 280
                picture: root.single ? root.panel.cells[0].m_Thumbnail : root.panel.m_CoverStickerImage
                topColor: Theme.stickerStageTop
                bottomColor: Theme.stickerStageBottom
            }
            Column {
                visible: root.panel.m_InfoObj.visible
                width: parent.width
                spacing: Theme.s4
                // A name is never broken over lines.
                AppText { control: root.panel.m_ChineseNameText; role: "heading"; width: parent.width; wrapMode: Text.NoWrap; elide: Text.ElideRight }
                AppText { control: root.panel.m_EnglishNameText; width: parent.width; wrapMode: Text.NoWrap; elide: Text.ElideRight }
                AppText { control: root.panel.m_StickerCountText; role: "caption"; color: Theme.muted }
            }
            StickerGrid {
                id: grid
                visible: !root.single
                width: parent.width
                columns: root.panel.cells.length === 2 ? 2 : 3
                Repeater {
                    model: root.single ? [] : root.panel.cells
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
            Column {
                id: rest
                width: parent.width
                spacing: Theme.s16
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
