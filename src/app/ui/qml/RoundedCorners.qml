import QtQuick
import Quibix

// Rounds the corners of a picture on a rounded card. A clip is square and the app carries no
// effects module, so a ring in the colour around the card covers what lies outside the card's
// curve. Lay it over the card, last, filling it.
Item {
    id: root
    property real radius: Theme.radiusCard
    /// The colour the card lies on.
    property color surface: Theme.page
    clip: true
    // The ring's inner edge is the card's edge, its inner curve the card's radius.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -root.radius
        radius: 2 * root.radius
        color: "transparent"
        border.width: root.radius
        border.color: root.surface
    }
}
