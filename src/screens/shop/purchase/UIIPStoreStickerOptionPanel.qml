import QtQuick
import Quibix

// A store set with the user's avatar: the chosen sticker large on a pastel stage, the set's name, count,
// price and offer period, the thumbnails three across, and the change-avatar and buy buttons.
PanelFrame {
    id: root
    required property UIIPStoreStickerOptionPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn; rightButton: root.panel.m_Exit }
    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: buttons.top
        anchors.bottomMargin: Theme.s12
        width: parent.width
        contentHeight: body.implicitHeight + Theme.s24
        clip: true
        Column {
            id: body
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s12
            Rectangle {
                width: parent.width
                height: 260
                radius: Theme.radiusCard
                clip: true
                color: Theme.card
                Stage { anchors.fill: parent; radius: parent.radius; podium: false }
                Picture {
                    control: root.panel.m_StickerPreview
                    width: 220; height: 220
                    anchors.centerIn: parent
                }
            }
            AppText { control: root.panel.m_StickerTitle; role: "heading"; width: parent.width }
            Row {
                spacing: Theme.s12
                AppText { control: root.panel.m_StickerCount; color: Theme.muted }
                AppText { control: root.panel.m_StickerPrice; font.bold: true }
            }
            AppText { control: root.panel.m_StickerLimit; role: "caption"; width: parent.width }
            AppText { control: root.panel.m_StickerDescription; width: parent.width; color: Theme.muted }
            StickerGrid {
                id: grid
                width: parent.width
                Repeater {
                    model: root.panel.cells
                    StoreStickerTile { required property var modelData; cell: modelData; width: grid.side; height: grid.side }
                }
            }
        }
    }
    Row {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s12
        readonly property real half: root.panel.m_WhiteBtn.visible ? (width - spacing) / 2 : width
        SecondaryButton { control: root.panel.m_WhiteBtn; width: parent.half }
        PrimaryButton { control: root.panel.m_OrangeBtn; width: parent.half }
    }
    AvatarPickerView { sheet: root.panel.m_AvatarPicker }
    SearchConditionSheet { sheet: root.panel.m_UISearchCondition }
}
