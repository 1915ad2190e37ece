import QtQuick
import Quibix

// A cell that can be chosen: peach with a 2 px orange border and an orange disc with an ink
// tick in its corner while chosen, otherwise the cell colour with an empty ring where the disc
// goes, or a padlock there on one that may not be chosen: its picture keeps its colours. What
// the tile holds lies under the disc.
Rectangle {
    id: root
    property bool chosen: false
    /// Whether the empty ring shows while the tile is not chosen (not on one that cannot be).
    property bool ring: true
    property bool locked: false
    /// A number in the disc in place of the tick: the place that the choice was made at.
    property string count: ""
    radius: Theme.radiusTile
    color: chosen ? Theme.peach : Theme.cell
    border.width: chosen ? 2 : 0
    border.color: Theme.orangeBottom
    Rectangle {
        z: 2
        visible: root.chosen || root.ring || root.locked
        anchors.top: parent.top; anchors.right: parent.right; anchors.margins: Theme.s4
        width: 26; height: 26; radius: 13
        color: root.chosen ? Theme.orangeBottom : root.locked ? Theme.ink : Qt.rgba(1, 1, 1, 0.7)
        border.width: root.chosen || root.locked ? 0 : 2
        border.color: Theme.controlBorder
        Image {
            visible: root.locked && !root.chosen
            anchors.centerIn: parent
            source: Theme.icon("lock-fill", "white")
            width: 14; height: 14; sourceSize: Qt.size(28, 28)
        }
        Image {
            visible: root.chosen && root.count === ""
            anchors.centerIn: parent
            source: Theme.icon("check-lg", Theme.ink)
            width: 16; height: 16; sourceSize: Qt.size(32, 32)
        }
        Text {
            visible: root.chosen && root.count !== ""
            anchors.centerIn: parent
            text: root.count
            textFormat: Text.PlainText
            color: Theme.ink
            font.family: Theme.fontFamily; font.pixelSize: Theme.badge; font.bold: true
        }
    }
}
