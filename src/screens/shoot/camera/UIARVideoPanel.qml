import QtQuick
import Quibix

// Full-bleed scene; the close button and the centred AR/Background track on top, the labelled
// tool rail on the right under them, and the Photo/Video pill over the shutter (an 80 white ring
// with an orange core).
PanelFrame {
    id: root
    required property UIARVideoPanel panel
    base: panel
    backdrop: "transparent" // the stage shows through

    // In AR mode the room that the phone films, drawn exactly under the stage.
    Image {
        objectName: "m_ARCameraImage"
        visible: root.panel.arCamera ? root.panel.arCamera.visible : false
        source: root.panel.arCamera ? root.panel.arCamera.source : ""
        y: -root.panel.stageShift * parent.height
        width: parent.width
        height: parent.height
        fillMode: Image.Stretch
        asynchronous: false // each frame's picture shows at once, in step with the model
        cache: false
    }

    // The white ring round the model's feet, under the model, wherever it stands.
    FloorRing {
        y: -root.panel.stageShift * parent.height
        width: parent.width
        height: parent.height
        ring: root.panel.floorRing
    }

    // The stage stays in sight when the controls hide for a photo, and shows its model above a
    // picker sheet while one is open. A drag moves the model, a two-finger twist (Ctrl with the
    // mouse) turns it, a pinch or the wheel resizes it.
    StageView {
        objectName: "m_Stage"
        y: -root.panel.stageShift * parent.height
        width: parent.width
        height: parent.height
        stage: root.panel.stage
        GestureArea {
            id: stageGestures
            objectName: "m_StageGestures"
            anchors.fill: parent
            twoFingerEnabled: true
            property real lastScale: 1
            property real lastTurn: 0
            onPressedChanged: {
                stageGestures.lastScale = 1
                stageGestures.lastTurn = 0
                if (!pressed)
                    root.panel.fingersLifted()
            }
            onDragged: delta => root.panel.dragModel(delta.x, delta.y, stageGestures.width, stageGestures.height)
            onPinched: scale => { root.panel.scaleModel(scale / stageGestures.lastScale); stageGestures.lastScale = scale }
            onTwisted: degrees => { root.panel.rotateModel(degrees - stageGestures.lastTurn); stageGestures.lastTurn = degrees }
        }
        WheelHandler {
            onWheel: event => root.panel.scaleModel(Math.pow(1.1, event.angleDelta.y / 120))
        }
    }

    // The model stands with its feet, and the ring round them, above the shutter and its hint,
    // however short the screen.
    readonly property real feetLine: height > 0 ? (Math.min(shutter.y, hints.y) - Theme.s16) / height : 1
    onFeetLineChanged: root.panel.keepFeetAbove(root.feetLine)
    Component.onCompleted: root.panel.keepFeetAbove(root.feetLine)

    Item {
        anchors.fill: parent
        opacity: root.panel.controlsShown && root.panel.sheetShare === 0 ? 1 : 0
        // The AR button hides while AR films: AR is then the chosen mode and takes no tap.
        RoundButton {
            id: close
            visible: root.panel.groupsVisible
            control: root.panel.m_CloseBtn
            iconName: "x-lg"
            x: Theme.margin; y: Theme.s12
        }
        PillTrack {
            visible: root.panel.groupsVisible
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: close.verticalCenter
            items: [{ text: root.panel.m_ARBtn.text, chosen: !root.panel.m_ARBtn.visible,
                      control: root.panel.m_ARBtn.visible ? root.panel.m_ARBtn : null },
                    { text: root.panel.m_BGBtn.text, chosen: root.panel.m_ARBtn.visible, control: root.panel.m_BGBtn }]
        }
        ToolRail {
            objectName: "m_ToolRail"
            visible: root.panel.groupsVisible
            anchors.right: parent.right; anchors.rightMargin: Theme.margin
            anchors.top: close.bottom; anchors.topMargin: Theme.s24
            tools: [{ control: root.panel.m_ModelBtn, icon: "person-fill" },
                    { control: root.panel.m_AnimationBtn, icon: "universal-access" },
                    { control: root.panel.m_MusicBtn, icon: "music-note-beamed", label: root.panel.m_MusicPlaying.text },
                    { control: root.panel.m_BGBtn, icon: "image-fill", label: root.panel.m_SceneLabel.text, name: "" }]
        }
        // While AR looks for a surface: a hint above the shutter.
        Rectangle {
            objectName: "UIARTutorial"
            visible: root.panel.arTutorial ? root.panel.arTutorial.shown : false
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: shutter.top; anchors.bottomMargin: 40 + 2 * Theme.s12
            width: Math.min(parent.width - 2 * Theme.margin, tutorialText.implicitWidth + 2 * Theme.s16)
            height: tutorialText.implicitHeight + Theme.s12
            radius: height / 2
            color: Theme.overlay
            Text {
                id: tutorialText
                textFormat: Text.PlainText
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.parent.width - 2 * Theme.margin - 2 * Theme.s16)
                text: root.panel.arTutorial ? root.panel.arTutorial.m_Tip.text : ""
                color: "white"
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.fontFamily; font.pixelSize: Theme.caption; font.bold: true
            }
        }
        Shutter {
            id: shutter
            objectName: root.panel.m_ButtonCamera.objectName
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom; anchors.bottomMargin: 36
            recording: root.panel.recording
            progress: root.panel.recordProgress
            GestureArea {
                anchors.fill: parent
                dragEnabled: false
                // Held past the tap's length the shutter films instead of taking a photo.
                longPressSeconds: 0.2
                onTapped: count => root.panel.m_ButtonCamera.tapWithCount(count)
                onLongPressed: root.panel.m_ButtonCamera.longPress()
                onPressedChanged: if (!pressed) root.panel.releaseCamera()
            }
        }
        // A tap takes a photo and a hold films: the pill shows which one the shutter does now.
        PillTrack {
            id: hints
            objectName: "m_ShutterModes"
            visible: root.panel.groupsVisible
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: shutter.top; anchors.bottomMargin: Theme.s12
            items: [{ text: root.panel.m_PhotoHint.text, chosen: !root.panel.recording },
                    { text: root.panel.m_VideoHint.text, chosen: root.panel.recording }]
        }
    }
}
