import QtQuick
import Quibix

// The sticker being previewed large on a lilac stage with the swap button in its corner and the
// already-ordered banner over it; the tag chips, the stickers of the tag that is on three across,
// and the count of chosen stickers at the foot with the way to the sheet of the chosen ones.
PanelFrame {
    id: root
    required property UIStickerSelectPanel panel
    base: panel
    // Taps on the chosen stickers' sheet must not reach the catalogue under it.
    readonly property bool underSheet: root.panel.m_UIEditStickerOptions.shown

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn; rightButton: root.panel.m_ExitBtn; steps: root.panel.m_Steps.count; step: root.panel.m_Steps.step }
    Rectangle {
        id: stage
        anchors.top: bar.bottom
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        // Lower on a short phone, so that two rows of stickers and the next one's top stay in view.
        height: Math.max(160, Math.min(250, root.height * 0.28))
        enabled: !root.underSheet
        radius: Theme.radiusCard
        clip: true
        color: Theme.card
        Stage { anchors.fill: parent; radius: parent.radius; topColor: Theme.stickerStageTop; bottomColor: Theme.stickerStageBottom; podium: false }
        Picture {
            control: root.panel.m_StickerPreview
            width: stage.height - 40; height: width
            anchors.centerIn: parent
        }
        Spinner { anchors.centerIn: parent; visible: !root.panel.m_StickerPreview.visible && root.panel.cells.length > 0 }
        RoundButton {
            control: root.panel.m_SwapAvatarBtn
            anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: Theme.s12
        }
        Rectangle {
            visible: root.panel.m_StickerNotAllow.visible
            anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top
            anchors.margins: Theme.s8
            height: notAllow.implicitHeight + Theme.s16
            radius: Theme.radiusTile
            color: Theme.rose
            AppText {
                id: notAllow
                control: root.panel.m_StickerNotAllowText
                role: "caption"
                anchors.centerIn: parent
                width: parent.width - Theme.s24
                horizontalAlignment: Text.AlignHCenter
                color: Theme.danger
            }
        }
    }
    TagChipRow {
        id: tagRow
        anchors.top: stage.bottom
        anchors.topMargin: Theme.s12
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: visible ? implicitHeight : 0
        visible: root.panel.m_TagContentParent.visible
        enabled: !root.underSheet
        tags: root.panel.tags
    }
    Flickable {
        anchors.top: tagRow.bottom
        anchors.topMargin: Theme.s12
        anchors.bottom: foot.top
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        contentHeight: grid.implicitHeight + Theme.s12
        enabled: !root.underSheet
        clip: true
        StickerGrid {
            id: grid
            width: parent.width
            Repeater {
                model: root.panel.cells
                StickerTile { required property var modelData; cell: modelData; width: grid.side; height: grid.side }
            }
        }
    }
    Rectangle {
        id: foot
        anchors.bottom: parent.bottom
        width: parent.width
        height: 84
        enabled: !root.underSheet // the sheet's own Next is the one then
        color: Theme.card
        AppText {
            control: root.panel.m_SelectTipText
            role: "title"
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.margin
        }
        PrimaryButton {
            control: root.panel.m_NextBtn
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
        }
    }
    EditStickerSheet { sheet: root.panel.m_UIEditStickerOptions }
}
