import QtQuick
import Quibix

// A bottom sheet of the friends page over a dimmed backdrop; a tap on the backdrop closes it.
Item {
    id: root
    required property UIAnimatedComponent panelSheet
    required property ButtonState closeButton
    default property alias body: column.data
    /// What stays in view at the sheet's foot while a long body scrolls: its main button.
    property alias footer: foot.data
    anchors.fill: parent
    visible: panelSheet.shown
    enabled: panelSheet.interactable

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        // The dimmed part above the sheet; the sheet keeps its own taps.
        MouseArea {
            objectName: "sheetBackdrop"
            width: parent.width
            height: Math.max(0, card.y)
            onClicked: root.closeButton.click()
        }
    }
    Rectangle {
        id: card
        width: parent.width
        readonly property bool footed: foot.implicitHeight > 0
        height: Math.min(column.implicitHeight + (footed ? foot.implicitHeight + 64 : 48), root.height - 48)
        y: parent.height - height + root.panelSheet.contentY + radius
        radius: Theme.radiusSheet
        color: Theme.card
        MouseArea { anchors.fill: parent } // keeps taps on the sheet
        Flickable {
            anchors.fill: parent
            anchors.bottomMargin: Theme.radiusSheet + (card.footed ? foot.implicitHeight + 2 * Theme.s12 : 0)
            contentHeight: column.implicitHeight + (card.footed ? Theme.s12 : Theme.s24)
            clip: true
            Column {
                id: column
                x: Theme.s24
                y: Theme.s12
                width: parent.width - 2 * Theme.s24
                spacing: Theme.s12
                Rectangle { width: 36; height: 5; radius: 3; color: Theme.handle; anchors.horizontalCenter: parent.horizontalCenter }
            }
        }
        Column {
            id: foot
            x: Theme.s24
            y: parent.height - Theme.radiusSheet - Theme.s12 - height
            width: parent.width - 2 * Theme.s24
        }
    }
}
