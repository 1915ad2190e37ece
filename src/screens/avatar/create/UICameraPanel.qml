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
            color: Theme.overlay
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
    RoundButton {
        control: root.panel.infoButton
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: Theme.s24
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24 + Theme.s8
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 2 * Theme.s24
        Item { width: 56; height: 56 }
        Shutter {
            objectName: root.panel.capturePhotoButton.objectName
            ready: root.panel.cameraReady
            Accessible.role: Accessible.Button
            Accessible.name: root.panel.capturePhotoButton.text
            TapHandler { onTapped: root.panel.capturePhotoButton.click() }
        }
        RoundButton { control: root.panel.switchCameraButton; anchors.verticalCenter: parent.verticalCenter }
    }

    // The photo tips: pages that follow the finger, one dot per page.
    BottomSheet {
        id: tips
        readonly property UICapturePhotoTipPanel tip: root.panel.capturePhotoTipPanel
        sheet: root.panel.capturePhotoTipPanel
        closeControl: root.panel.capturePhotoTipPanel.closeBtn
        Item {
            width: parent.width
            height: Math.max(tipTitle.implicitHeight, Theme.touch)
            // A long heading gives up some size to stay on one line beside the close button.
            AppText {
                id: tipTitle
                control: tips.tip.m_Title
                role: "heading"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.touch
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.title
            }
            RoundButton { control: tips.tip.closeBtn; anchors.right: parent.right }
        }
        Item {
            id: pages
            objectName: "tipPage"
            width: parent.width
            height: 220
            clip: true
            onWidthChanged: tips.tip.tipPage.setGrid(width, tips.tip.pageTitles.length)
            Component.onCompleted: tips.tip.tipPage.setGrid(width, tips.tip.pageTitles.length)
            Row {
                x: tips.tip.tipPage.contentX
                Repeater {
                    model: tips.tip.pageTitles.length
                    Column {
                        required property int index
                        width: pages.width
                        spacing: Theme.s12
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 96; height: 96; radius: 48
                            color: Theme.peach
                            Image {
                                anchors.centerIn: parent
                                width: 48; height: 48
                                sourceSize: Qt.size(48, 48)
                                source: Theme.icon(tips.tip.pageIcons[parent.parent.index], Theme.orangeBottom)
                            }
                        }
                        AppText { text: tips.tip.pageTitles[parent.index]; role: "title"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
                        AppText { text: tips.tip.pageTexts[parent.index]; color: Theme.muted; width: parent.width; wrapMode: Text.WordWrap; horizontalAlignment: Text.AlignHCenter }
                    }
                }
            }
            DragHandler {
                target: null
                yAxis.enabled: false
                property real last: 0
                onActiveChanged: {
                    if (active) {
                        last = 0
                        tips.tip.tipPage.OnBeginDrag()
                    } else {
                        tips.tip.tipPage.OnEndDrag()
                    }
                }
                onTranslationChanged: {
                    tips.tip.tipPage.OnDrag(translation.x - last)
                    last = translation.x
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.s8
            Repeater {
                model: tips.tip.pageTitles.length
                Rectangle {
                    required property int index
                    width: index === tips.tip.selectedDot ? 20 : 8
                    height: 8; radius: 4
                    color: index === tips.tip.selectedDot ? Theme.orangeBottom : Theme.handle
                }
            }
        }
        PrimaryButton { control: tips.tip.creataAvatarBtn; width: parent.width }
    }
}
