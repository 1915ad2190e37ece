import QtQuick
import Quibix

// A phone prompt as a bottom sheet over the scrim: handle, Mochi on a peach disc, heading, a
// muted line, then the prompt's own buttons (the main one on the right).
Item {
    id: root
    required property UIChoiceSheet sheet
    default property alias buttons: buttonRow.data
    anchors.fill: parent
    visible: sheet.shown
    enabled: sheet.interactable

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: root.sheet.backgroundShown ? 1 : 0.6
        MouseArea { anchors.fill: parent } // swallows touches behind the sheet
    }
    Rectangle {
        width: parent.width
        height: body.implicitHeight + 48
        y: parent.height - height + root.sheet.contentY + radius
        radius: Theme.radiusSheet
        color: Theme.card
        Column {
            id: body
            x: Theme.s24
            width: parent.width - 2 * Theme.s24
            y: Theme.s12
            spacing: Theme.s12
            Rectangle { width: 36; height: 5; radius: 3; color: Theme.handle; anchors.horizontalCenter: parent.horizontalCenter }
            Rectangle {
                width: 112; height: 112; radius: 56; color: Theme.peach
                anchors.horizontalCenter: parent.horizontalCenter
                Image { anchors.fill: parent; anchors.margins: 8; source: Theme.art("mochi-wave"); sourceSize: Qt.size(192, 192); asynchronous: true }
            }
            AppText {
                control: root.sheet.m_Title
                role: "heading"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
            }
            AppText {
                control: root.sheet.m_Description
                width: parent.width
                color: Theme.muted
                horizontalAlignment: Text.AlignHCenter
            }
            Row {
                id: buttonRow
                width: parent.width
                spacing: Theme.s12
                topPadding: Theme.s8
            }
        }
    }
}
