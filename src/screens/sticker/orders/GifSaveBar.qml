import QtQuick
import Quibix

// The foot of the GIF pages: the first stickers chosen so far (or the album's icon while none
// is), the hint, and the save button that counts them.
Rectangle {
    id: root
    required property LabelState hint
    required property ButtonState button
    /// The cells of the page's stickers; the first three marked chosen show beside the hint.
    property var cells: []
    readonly property var chosen: {
        const out = []
        for (let i = 0; i < cells.length; ++i)
            if (cells[i].m_SelectedMark.visible)
                out.push(cells[i].m_RawImg)
        return out
    }
    readonly property int shown: Math.min(chosen.length, 3)
    height: column.implicitHeight + Theme.s24
    color: Theme.card
    Column {
        id: column
        y: Theme.s12
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s8
        Row {
            spacing: Theme.s12
            width: parent.width
            Row {
                id: fan
                objectName: "chosenStickers"
                spacing: Theme.s4
                anchors.verticalCenter: parent.verticalCenter
                Rectangle {
                    visible: root.shown === 0
                    width: 40; height: 40; radius: Theme.radiusTile
                    color: Theme.peach
                    Image { anchors.centerIn: parent; source: Theme.icon("images"); width: Theme.iconSize; height: Theme.iconSize; sourceSize: Qt.size(2 * Theme.iconSize, 2 * Theme.iconSize) }
                }
                Repeater {
                    model: root.shown
                    Rectangle {
                        required property int index
                        width: 40; height: 40; radius: 10
                        color: Theme.peach
                        Picture { anchors.fill: parent; anchors.margins: 2; control: root.chosen[parent.index]; visible: true; sourceSize: Qt.size(80, 80) }
                    }
                }
            }
            AppText { control: root.hint; role: "caption"; color: Theme.muted; width: parent.width - fan.width - Theme.s12; anchors.verticalCenter: parent.verticalCenter }
        }
        PrimaryButton { control: root.button; width: parent.width }
    }
}
