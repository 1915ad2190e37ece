import QtQuick
import Quibix

// The one modal dialog: a bottom sheet over the scrim with Mochi on a peach disc, a heading,
// muted lines and up to two buttons, the main one on the right.
Item {
    id: root
    required property UIDialog dialog
    anchors.fill: parent
    visible: dialog.shown
    enabled: dialog.interactable

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: root.dialog.backgroundShown ? 1 : 0.6
        MouseArea { anchors.fill: parent } // swallows touches behind the sheet
    }
    Rectangle {
        id: sheet
        width: parent.width
        height: body.implicitHeight + 48
        y: parent.height - height + root.dialog.contentY + radius
        radius: Theme.radiusSheet
        color: Theme.card
        Column {
            id: body
            x: Theme.s24
            width: parent.width - 2 * Theme.s24
            y: Theme.s12
            spacing: Theme.s12
            Rectangle { width: 36; height: 5; radius: 3; color: Theme.handle; anchors.horizontalCenter: parent.horizontalCenter }
            Item {
                width: parent.width; height: 112
                Rectangle { width: 112; height: 112; radius: 56; color: Theme.peach; anchors.horizontalCenter: parent.horizontalCenter
                    Image { anchors.fill: parent; anchors.margins: 8; source: Theme.art("mochi-wave"); sourceSize: Qt.size(192, 192); asynchronous: true }
                }
                visible: !root.dialog.m_Image.visible
            }
            Image {
                objectName: "m_Image"
                visible: root.dialog.m_Image.visible
                source: root.dialog.m_Image.source
                width: parent.width; height: visible ? 160 : 0
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
            AppText {
                control: root.dialog.m_Title
                role: "heading"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
            }
            AppText {
                control: root.dialog.m_Description
                width: parent.width
                color: Theme.muted
                horizontalAlignment: (root.dialog.descriptionAlignment & 2) ? Text.AlignHCenter : Text.AlignHCenter
            }
            Row {
                width: parent.width
                spacing: Theme.s12
                topPadding: Theme.s8
                SecondaryButton {
                    control: root.dialog.m_NoBtn
                    width: (parent.width - Theme.s12) / 2
                }
                PrimaryButton {
                    control: root.dialog.m_YesBtn
                    styleOverride: 0
                    width: root.dialog.m_NoBtn.visible ? (parent.width - Theme.s12) / 2 : parent.width
                }
            }
        }
        RoundButton {
            control: root.dialog.m_CloseBtn
            iconName: "x-lg"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.s12
        }
    }
}
