import QtQuick
import Quibix

// The white ring on the floor round the model's feet, drawn under the model: `ring` gives its
// bounds in shares of this item, which lies exactly over the stage's view.
Item {
    id: root
    property rect ring
    Canvas {
        objectName: "m_FloorRing"
        readonly property real line: 3
        visible: root.ring.width > 0
        x: root.ring.x * root.width - line; y: root.ring.y * root.height - line
        width: root.ring.width * root.width + 2 * line; height: root.ring.height * root.height + 2 * line
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.beginPath()
            ctx.ellipse(line, line, width - 2 * line, height - 2 * line)
            ctx.fillStyle = Qt.rgba(1, 1, 1, 0.3)
            ctx.fill()
            ctx.lineWidth = line
            ctx.strokeStyle = "white"
            ctx.stroke()
        }
    }
}
