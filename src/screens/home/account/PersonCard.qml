import QtQuick
import Quibix

// One white card of the friends page: the person's photo and name; a tap toggles the cell.
// What stands at the right end is the child given to it.
Rectangle {
    id: card
    required property UIListContent cell
    required property LabelState name
    default property alias side: sideSlot.data
    objectName: "row_" + cell.objectName
    width: parent ? parent.width : 0
    height: 72
    radius: Theme.radiusCard
    color: Theme.card
    Accessible.role: Accessible.Button
    Accessible.name: card.name.text
    Rectangle {
        id: photo
        x: Theme.s12
        anchors.verticalCenter: parent.verticalCenter
        width: 48; height: 48; radius: 24
        color: Theme.peach
        Picture { control: card.cell.m_Thumbnail; anchors.fill: parent; anchors.margins: 2 }
    }
    AppText {
        control: card.name
        role: "title"
        anchors.left: photo.right
        anchors.leftMargin: Theme.s12
        anchors.right: sideSlot.left
        anchors.rightMargin: Theme.s8
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    TapHandler { onTapped: card.cell.m_Toggle.toggle() }
    Item {
        id: sideSlot
        anchors.right: parent.right
        anchors.rightMargin: Theme.s12
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: 48
    }
}
