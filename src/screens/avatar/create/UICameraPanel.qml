import QtQuick
import Quibix

// The selfie camera: the picture fills the screen, the face guide sits where the avatar's face
// is taken from, and the shutter, switch and close buttons float over it.
PanelFrame {
    id: root
    required property UICameraPanel panel
    base: panel
    backdrop: "black"

    Item {
        id: view
        anchors.fill: parent
        Picture {
            control: root.panel.previewImage
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            asynchronous: false
        }
        Rectangle {
            readonly property rect guide: root.panel.faceGuide
            x: guide.x * view.width
            y: guide.y * view.height
            width: guide.width * view.width
            height: guide.height * view.height
            radius: width / 2
            color: "transparent"
            border.width: 3
            border.color: root.panel.cameraReady ? "white" : Theme.muted
            opacity: 0.9
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: (root.panel.faceGuide.y + root.panel.faceGuide.height) * view.height + Theme.s16
            width: Math.min(view.width - 2 * Theme.margin, tip.implicitWidth + 2 * Theme.s16)
            height: tip.implicitHeight + Theme.s12
            radius: height / 2
            color: "#99000000"
            AppText {
                id: tip
                control: root.panel.m_GuideTip
                anchors.centerIn: parent
                width: Math.min(implicitWidth, view.width - 2 * Theme.margin - 2 * Theme.s16)
                horizontalAlignment: Text.AlignHCenter
                color: "white"
            }
        }
    }
    RoundButton {
        control: root.panel.closeButton
        x: Theme.margin
        y: Theme.s24
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24 + Theme.s8
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 2 * Theme.s24
        Item { width: 56; height: 56 }
        Rectangle {
            objectName: root.panel.capturePhotoButton.objectName
            width: 76; height: 76; radius: 38
            color: "transparent"
            border.width: 4
            border.color: "white"
            opacity: root.panel.cameraReady ? 1 : 0.5
            Accessible.role: Accessible.Button
            Accessible.name: root.panel.capturePhotoButton.text
            Rectangle { anchors.centerIn: parent; width: 60; height: 60; radius: 30; color: "white" }
            TapHandler { onTapped: root.panel.capturePhotoButton.click() }
        }
        RoundButton { control: root.panel.switchCameraButton; anchors.verticalCenter: parent.verticalCenter }
    }
}
