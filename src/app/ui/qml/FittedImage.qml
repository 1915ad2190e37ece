import QtQuick
import Quibix

// A picture fitted to the screen: wider than high is shown whole, else it covers the screen.
// Around a picture shown whole, the colour of its top edge runs on up to the screen's top and
// that of its bottom edge down to the bottom, each deepening a little towards the screen's edge
// and melting into the picture over a short fade: the scene's sky and floor carry on instead of
// a frame around it.
Item {
    id: root
    required property FittedPicture picture
    anchors.fill: parent
    Item {
        id: scene
        anchors.fill: parent
        rotation: root.picture.rotation
        readonly property bool banded: fitted.visible && !root.picture.envelope
        readonly property real shownHeight: width / root.picture.aspectRatio
        readonly property real band: Math.max(0, (height - shownHeight) / 2)
        // The fade that joins a band to the picture, short beside the picture's height.
        readonly property real seam: shownHeight * 0.08

        function deeper(c) { return Qt.tint(c, Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.16)) }
        function clear(c) { return Qt.rgba(c.r, c.g, c.b, 0) }

        // Each band reaches a pixel under the picture, so that no gap shows at the join.
        Rectangle {
            visible: scene.banded
            width: parent.width
            height: scene.band + 1
            gradient: Gradient {
                GradientStop { position: 0; color: scene.deeper(root.picture.topColour) }
                GradientStop { position: 1; color: root.picture.topColour }
            }
        }
        Rectangle {
            visible: scene.banded
            y: parent.height - height
            width: parent.width
            height: scene.band + 1
            gradient: Gradient {
                GradientStop { position: 0; color: root.picture.bottomColour }
                GradientStop { position: 1; color: scene.deeper(root.picture.bottomColour) }
            }
        }
        Picture {
            id: fitted
            control: root.picture
            anchors.fill: parent
            fillMode: root.picture.envelope ? Image.PreserveAspectCrop : Image.PreserveAspectFit
        }
        Rectangle {
            visible: scene.banded
            y: scene.band
            width: parent.width
            height: scene.seam
            gradient: Gradient {
                GradientStop { position: 0; color: root.picture.topColour }
                GradientStop { position: 1; color: scene.clear(root.picture.topColour) }
            }
        }
        Rectangle {
            visible: scene.banded
            y: parent.height - scene.band - height
            width: parent.width
            height: scene.seam
            gradient: Gradient {
                GradientStop { position: 0; color: scene.clear(root.picture.bottomColour) }
                GradientStop { position: 1; color: root.picture.bottomColour }
            }
        }
    }
}
