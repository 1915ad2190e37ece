import QtQuick
import Quibix

// The one modal dialog: a bottom sheet over the scrim with a handle, Mochi on a peach disc (or
// surprised on rose for a failure, or the dialog's picture), a heading, muted lines and up to two
// buttons, the main one on the right.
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
        objectName: "UIDialog"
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
            MochiDisc {
                visible: !root.dialog.m_Image.visible
                width: 112
                failed: root.dialog.failed
                imageName: "m_DialogMochi"
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Picture {
                control: root.dialog.m_Image
                width: parent.width
                height: visible ? Math.min(200, width / Math.max(0.1, root.dialog.imageAspect)) : 0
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
                // The alignment code: 1 left, 2 centre, 4 right.
                horizontalAlignment: (root.dialog.descriptionAlignment & 2) ? Text.AlignHCenter
                                   : (root.dialog.descriptionAlignment & 4) ? Text.AlignRight : Text.AlignLeft
            }
            Row {
                id: buttons
                width: parent.width
                spacing: Math.min(root.dialog.buttonSpacing, Theme.s24) / 2 + Theme.s4
                topPadding: Theme.s8
                AppButton {
                    control: root.dialog.m_NoBtn
                    look: root.dialog.m_NoBtn.backgroundColor
                    textLook: root.dialog.m_NoBtn.textColor
                    width: (parent.width - buttons.spacing) / 2
                }
                AppButton {
                    control: root.dialog.m_YesBtn
                    look: root.dialog.m_YesBtn.backgroundColor
                    textLook: root.dialog.m_YesBtn.textColor
                    width: root.dialog.m_NoBtn.visible ? (parent.width - buttons.spacing) / 2 : parent.width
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
