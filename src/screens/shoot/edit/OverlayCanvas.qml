import QtQuick
import Quibix

// The editor's overlay over the preview: the GIF layer, the text layer and, while a finger
// holds an item, the delete zone. One finger moves an item, two turn and pinch it.
Item {
    id: root
    required property EditCanvas canvas
    anchors.fill: parent
    visible: canvas.shown
    enabled: canvas.interactable
    onWidthChanged: canvas.setCanvasSize(width, height)
    onHeightChanged: canvas.setCanvasSize(width, height)
    Component.onCompleted: canvas.setCanvasSize(width, height)

    component Fingers: GestureArea {
        id: fingers
        required property OverlayItem item
        property point last
        property real lastScale: 1
        property real lastTurn: 0
        anchors.fill: parent
        twoFingerEnabled: true
        onPressedChanged: {
            if (pressed) {
                lastScale = 1
                lastTurn = 0
                root.canvas.Press(item)
            } else {
                root.canvas.Release(item)
            }
        }
        onDragStarted: at => last = mapToItem(root, at)
        onDragged: (delta, at) => {
            const p = mapToItem(root, at)
            root.canvas.Drag(item, Qt.point(p.x - last.x, p.y - last.y))
            last = p
        }
        onPinched: scale => { item.Pinch(scale / lastScale); lastScale = scale }
        onTwisted: degrees => { item.Twist(degrees - lastTurn); lastTurn = degrees }
        onTapped: root.canvas.Tap(item)
    }

    Item {
        anchors.fill: parent
        visible: root.canvas.gifLayerShown
        Repeater {
            model: root.canvas.gifs
            Item {
                id: gif
                required property GifEditItem modelData
                objectName: "gif_" + modelData.objectName
                x: modelData.left; y: modelData.top
                width: modelData.width; height: modelData.height
                rotation: modelData.screenRotation
                scale: modelData.scale
                AnimatedImage {
                    anchors.fill: parent
                    source: gif.modelData.source
                    playing: true
                    smooth: false
                }
                Fingers { item: gif.modelData }
            }
        }
    }
    Repeater {
        model: root.canvas.texts
        TextBox {
            id: text
            required property TextEditItem modelData
            required property int index
            item: modelData
            objectName: "text_" + index
            Fingers { item: text.modelData }
        }
    }
    Rectangle {
        objectName: "DeleteCollider"
        readonly property DeleteCollider zone: root.canvas.deleteZone
        visible: zone.shown
        x: zone.left; y: zone.top
        width: zone.size; height: zone.size
        radius: width / 2
        color: Qt.rgba(0, 0, 0, 0.45)
        border.width: 3
        border.color: zone.color
        Image {
            anchors.centerIn: parent
            source: Theme.icon("trash3", parent.zone.color)
            width: 30; height: 30
            sourceSize: Qt.size(60, 60)
        }
    }
}
