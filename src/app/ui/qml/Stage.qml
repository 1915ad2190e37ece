import QtQuick
import Quibix

// A pastel stage: gradient, white halos, two sparkles and an oval podium with its shadow. Sticker
// stages leave the podium out: a sticker is a die-cut picture, with nothing to stand on.
Item {
    id: root
    property color topColor: Theme.homeStageTop
    property color bottomColor: Theme.homeStageBottom
    property real podiumY: height * 0.62
    /// Where the podium's middle stands across the stage, and how wide it is.
    property real podiumCentre: width / 2
    property real podiumWidth: width * 0.52
    property bool podium: true
    /// A stage whose character stands before a disc of its own leaves the white halos out.
    property bool halos: true
    /// How far above their place behind a toy on the podium the halos stand: a taller figure
    /// lifts them behind its upper body.
    property real haloLift: 0
    /// The corners of a stage on a card: a clip is square, so the stage rounds its own.
    property real radius: 0
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0; color: root.topColor }
            GradientStop { position: 1; color: root.bottomColor }
        }
    }
    Rectangle { visible: root.halos; width: root.width * 0.9; height: width; radius: width / 2; color: "white"; opacity: 0.32; x: root.podiumCentre - width / 2; y: root.podiumY - height * 0.8 - root.haloLift }
    Rectangle { visible: root.halos; width: root.width * 0.62; height: width; radius: width / 2; color: "white"; opacity: 0.27; x: root.podiumCentre - width / 2; y: root.podiumY - height * 0.9 - root.haloLift }
    Sparkle { x: root.width * 0.78; y: root.height * 0.12 }
    Sparkle { x: root.width * 0.12; y: root.height * 0.34; scale: 0.7 }
    Rectangle { visible: root.podium; width: root.podiumWidth * 1.08; height: 30; radius: 15; color: Qt.rgba(0.2, 0.13, 0.18, 0.10); x: root.podiumCentre - width / 2; y: root.podiumY + 10 }
    Rectangle {
        visible: root.podium
        width: root.podiumWidth; height: 34; radius: 17
        x: root.podiumCentre - width / 2; y: root.podiumY
        gradient: Gradient {
            GradientStop { position: 0; color: "white" }
            GradientStop { position: 1; color: "#FFE9D2" }
        }
    }
}
