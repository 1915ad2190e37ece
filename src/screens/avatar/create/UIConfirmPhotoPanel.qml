import QtQuick
import Quibix

// The selfie just taken, with the beauty switch over it; until dismissed once, an explanation
// points at the switch.
PanelFrame {
    id: root
    required property UIConfirmPhotoPanel panel
    base: panel
    backdrop: "black"

    Picture {
        control: root.panel.photoImage
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        asynchronous: false
    }
    RoundButton {
        control: root.panel.closeButton
        x: Theme.margin
        y: Theme.s24
    }
    Rectangle {
        id: beauty
        objectName: root.panel.m_BeautyBtn.objectName
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: Theme.s24
        width: beautyRow.implicitWidth + 2 * Theme.s16
        height: 44
        radius: 22
        color: root.panel.beautyOn ? Theme.orangeBottom : Theme.overlay
        Row {
            id: beautyRow
            anchors.centerIn: parent
            spacing: Theme.s8
            Image { source: Theme.icon(root.panel.m_BeautyBtn.icon, Theme.onFill(beauty.color)); width: 20; height: 20; sourceSize: Qt.size(40, 40); anchors.verticalCenter: parent.verticalCenter }
            Text { textFormat: Text.PlainText; text: root.panel.m_BeautyBtn.text; color: Theme.onFill(beauty.color); font.family: Theme.fontFamily; font.pixelSize: Theme.body; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
        }
        TapHandler { onTapped: root.panel.m_BeautyBtn.click() }
    }
    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s12
        PrimaryButton { control: root.panel.confirmButton; width: parent.width }
        SecondaryButton { control: root.panel.reCaptureButton; width: parent.width }
    }
    Item {
        anchors.fill: parent
        visible: root.panel.m_UIMainInstructions.visible
        Rectangle { anchors.fill: parent; color: Theme.scrim }
        MouseArea { anchors.fill: parent }
        Rectangle {
            id: bubble
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            y: beauty.y + beauty.height + Theme.s16
            width: parent.width * 0.72
            height: bubbleBody.implicitHeight + 2 * Theme.s16
            radius: Theme.radiusTile
            color: Theme.card
            Column {
                id: bubbleBody
                x: Theme.s16; y: Theme.s16
                width: parent.width - 2 * Theme.s16
                spacing: Theme.s12
                AppText { control: root.panel.m_InstructionInfo; width: parent.width }
                PrimaryButton { control: root.panel.m_InstructionKnowBtn; width: parent.width }
            }
        }
    }
}
