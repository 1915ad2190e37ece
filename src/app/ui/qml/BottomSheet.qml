import QtQuick
import Quibix

// A sheet over a dimmed screen: a card that slides up from the bottom with a handle on top and
// its content in a column; a tap beside it works its close button.
Item {
    id: root
    required property UIAnimatedComponent sheet
    required property ButtonState closeControl
    default property alias content: body.data
    anchors.fill: parent
    visible: sheet.shown
    enabled: sheet.interactable
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent; onClicked: root.closeControl.click() }
    }
    Rectangle {
        width: parent.width
        height: body.implicitHeight + 48
        y: parent.height - height + root.sheet.contentY + radius
        radius: Theme.radiusSheet
        color: Theme.card
        MouseArea { anchors.fill: parent } // keeps taps on the sheet
        Column {
            id: body
            x: Theme.s24
            y: Theme.s12
            width: parent.width - 2 * Theme.s24
            spacing: Theme.s16
            Rectangle { width: 36; height: 5; radius: 3; color: Theme.handle; anchors.horizontalCenter: parent.horizontalCenter }
        }
    }
}
