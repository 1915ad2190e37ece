import QtQuick
import Quibix

// The framing page: the picture on black, moved by a finger and zoomed by a pinch, under a
// darkened cover with a round window centred on the screen, where the capture is taken.
PanelFrame {
    id: root
    required property UIProfilePhotoEditPanel panel
    readonly property UIPreviewProfilePhoto preview: panel.mPreviewProfilePhoto
    readonly property real side: preview.maskSide
    base: panel
    backdrop: "black"

    Item {
        id: stage
        anchors.fill: parent
        clip: true
        Picture {
            id: picture
            control: root.preview.m_Picture
            // Fills the mask at scale 1: the picture's short side equals the mask's side.
            width: root.preview.aspect >= 1 ? root.side * root.preview.aspect : root.side
            height: root.preview.aspect >= 1 ? root.side : root.side / root.preview.aspect
            x: (stage.width - width) / 2 + root.preview.offset.x
            y: (stage.height - height) / 2 + root.preview.offset.y
            scale: root.preview.scale
            fillMode: Image.Stretch
        }
    }
    // The cover: four bands around the centred square and a ring that rounds it.
    Item {
        id: cover
        anchors.fill: parent
        visible: root.preview.m_Mask.visible
        readonly property real holeX: (width - root.side) / 2
        readonly property real holeY: (height - root.side) / 2
        Rectangle { x: 0; y: 0; width: cover.width; height: cover.holeY; color: Theme.overlay }
        Rectangle { x: 0; y: cover.holeY + root.side; width: cover.width; height: cover.height - y; color: Theme.overlay }
        Rectangle { x: 0; y: cover.holeY; width: cover.holeX; height: root.side; color: Theme.overlay }
        Rectangle { x: cover.holeX + root.side; y: cover.holeY; width: cover.width - x; height: root.side; color: Theme.overlay }
        Rectangle {
            x: cover.holeX; y: cover.holeY; width: root.side; height: root.side
            radius: root.side / 2
            color: "transparent"
            border.color: "white"
            border.width: 2
        }
    }
    // Fingers on the picture, above the cover so that it takes them.
    Item {
        objectName: "m_Selectable"
        anchors.fill: parent
        PinchHandler {
            target: null
            property real last: 1
            onActiveChanged: last = 1
            onActiveScaleChanged: { root.preview.Pinch(activeScale / last); last = activeScale }
        }
        DragHandler {
            target: null
            property vector2d last: Qt.vector2d(0, 0)
            onActiveChanged: last = Qt.vector2d(0, 0)
            onTranslationChanged: { root.preview.Move(translation.x - last.x, translation.y - last.y); last = translation }
        }
        WheelHandler { onWheel: (event) => root.preview.Pinch(event.angleDelta.y > 0 ? 1.1 : 1 / 1.1) }
    }
    // The bar's own title is dark; on this black page the title is white.
    TopBar { id: bar; leftButton: root.panel.m_CloseBtn }
    AppText {
        control: root.panel.m_PanelTitle
        role: "title"
        color: "white"
        anchors.centerIn: bar
    }
    AppText {
        control: root.panel.m_Hint
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: save.top
        anchors.bottomMargin: Theme.s16
        color: "white"
    }
    PrimaryButton {
        id: save
        control: root.panel.m_SaveBtn
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24
    }
}
