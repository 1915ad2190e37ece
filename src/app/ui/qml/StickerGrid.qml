import QtQuick
import Quibix

// Sticker cells three across, as the look lays its cells out: every sticker grid of the app is
// one of these, so a figure and its caption show at the same size wherever a set is listed. Give
// it a width; its cells take `side`.
Grid {
    columns: 3
    spacing: Theme.gridGap
    readonly property real side: (width - (columns - 1) * spacing) / columns
}
