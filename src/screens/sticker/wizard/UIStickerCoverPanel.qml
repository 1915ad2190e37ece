import QtQuick
import Quibix

// The chosen stickers three across, the cover ringed in orange; the LINE shop search choice and
// Next at the foot.
PanelFrame {
    id: root
    required property UIStickerCoverPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn; rightButton: root.panel.m_ExitBtn; steps: root.panel.m_Steps.count; step: root.panel.m_Steps.step }
    AppText {
        id: hint
        control: root.panel.m_HintText
        anchors.top: bar.bottom
        anchors.topMargin: Theme.s8
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        color: Theme.muted
    }
    Flickable {
        anchors.top: hint.bottom
        anchors.topMargin: Theme.s16
        anchors.bottom: foot.top
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        contentHeight: grid.implicitHeight + Theme.s12
        clip: true
        StickerGrid {
            id: grid
            width: parent.width
            Repeater {
                model: root.panel.cells
                ChosenStickerTile { required property var modelData; cell: modelData; prefix: "cover_"; width: grid.side; height: grid.side }
            }
        }
    }
    Rectangle {
        id: foot
        anchors.bottom: parent.bottom
        width: parent.width
        height: column.implicitHeight + 2 * Theme.s16
        color: Theme.card
        Column {
            id: column
            x: Theme.margin
            y: Theme.s16
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s12
            CheckRow { control: root.panel.m_LineStoreToggle; width: parent.width }
            PrimaryButton { control: root.panel.m_NextBtn; width: parent.width }
        }
    }
}
