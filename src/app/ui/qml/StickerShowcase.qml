import QtQuick
import Quibix

// A sticker large on a card's pastel stage, as the pages that confirm an order show a set's
// cover or its only sticker. Give it a size; the sticker keeps a margin inside and grows no
// larger than `pictureSide`.
Rectangle {
    id: root
    property PictureState picture: null
    property real pictureSide: 280
    property alias topColor: stage.topColor
    property alias bottomColor: stage.bottomColor
    radius: Theme.radiusCard
    clip: true
    color: Theme.card
    Stage { id: stage; anchors.fill: parent; podium: false; radius: root.radius }
    Picture {
        control: root.picture
        width: Math.min(root.height - Theme.s24, root.width - Theme.s24, root.pictureSide); height: width
        anchors.centerIn: parent
    }
}
