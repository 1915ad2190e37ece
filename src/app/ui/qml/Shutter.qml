import QtQuick
import Quibix

// The camera's shutter: an 80 white ring round an orange core. While it films the core turns
// into a rounded square and the ring fills clockwise with `progress` (0 to 1).
Item {
    id: root
    property bool recording: false
    property real progress: 0
    /// Dimmed while the camera cannot take a picture yet.
    property bool ready: true
    width: 80; height: 80
    opacity: ready ? 1 : 0.5
    Rectangle { anchors.fill: parent; radius: 40; color: "transparent"; border.width: 5; border.color: root.recording ? Theme.shadow : "white" }
    Canvas {
        objectName: "m_CoolDown"
        anchors.fill: parent
        visible: root.recording
        readonly property real progress: root.progress
        onProgressChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.lineWidth = 5
            ctx.strokeStyle = Theme.orangeTop
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, width / 2 - 2.5, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * progress)
            ctx.stroke()
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: root.recording ? 32 : 62; height: width; radius: root.recording ? 8 : width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.orangeTop }
            GradientStop { position: 1; color: Theme.orangeBottom }
        }
    }
}
