import QtQuick
import Quibix

// One greeting card: its preview filling a square, the user's selfie in a corner and the one
// action that fits the card's state along the bottom.
Rectangle {
    id: root
    required property UIAICardContentAction tile
    visible: tile.shown
    height: width
    radius: Theme.radiusCard
    color: Theme.card
    border.color: Theme.peach
    border.width: 2
    clip: true

    Picture {
        control: root.tile.m_Animator
        anchors.fill: parent
        anchors.margins: 2
        fillMode: Image.PreserveAspectCrop
        // The preview breathes as a card does when opened.
        SequentialAnimation on scale {
            loops: Animation.Infinite
            running: root.visible
            NumberAnimation { from: 1.0; to: 1.03; duration: 1200; easing.type: Easing.InOutQuad }
            NumberAnimation { from: 1.03; to: 1.0; duration: 1200; easing.type: Easing.InOutQuad }
        }
    }
    Spinner {
        anchors.centerIn: parent
        visible: root.tile.m_IconDownloading.visible
    }
    Rectangle {
        objectName: root.tile.m_thumbnail.objectName
        visible: root.tile.m_thumbnail.visible
                 && (root.tile.m_NoThumbnail.visible || root.tile.m_thumbnailImage.source.toString() !== "")
        x: Theme.s12; y: Theme.s12
        width: 72; height: 72; radius: 36
        color: Theme.peach
        border.color: "white"
        border.width: 3
        clip: true
        Picture {
            control: root.tile.m_thumbnailImage
            anchors.fill: parent
            anchors.margins: 3
            fillMode: Image.PreserveAspectCrop
            visible: !root.tile.m_NoThumbnail.visible
        }
        Image {
            anchors.centerIn: parent
            visible: root.tile.m_NoThumbnail.visible
            source: Theme.icon("person-fill", Theme.muted)
            width: 32; height: 32; sourceSize: Qt.size(64, 64)
        }
    }
    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.s16
        height: Theme.buttonHeight
        PrimaryButton { control: root.tile.m_Download; anchors.fill: parent }
        PrimaryButton { control: root.tile.m_Buy; anchors.fill: parent }
        PrimaryButton { control: root.tile.m_ReCapture; anchors.fill: parent }
        SecondaryButton { control: root.tile.m_ConnectUs; anchors.fill: parent }
        SecondaryButton { control: root.tile.m_Progress; anchors.fill: parent }
    }
}
