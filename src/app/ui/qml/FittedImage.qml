import QtQuick
import Quibix

// A picture fitted to the screen: wider than high is shown whole, else it covers the screen.
// Around a picture shown whole, the same picture stands widened to cover the screen, decoded a
// few dozen pixels wide so that it melts into its colours, and dimmed: the bands continue the
// scene instead of framing it in black.
Item {
    id: root
    required property FittedPicture picture
    anchors.fill: parent
    Image {
        anchors.fill: parent
        visible: fitted.visible && !root.picture.envelope
        source: visible ? fitted.source : ""
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        sourceSize: Qt.size(40, 40)
        rotation: root.picture.rotation
        Rectangle { anchors.fill: parent; color: Theme.scrim }
    }
    Picture {
        id: fitted
        control: root.picture
        anchors.fill: parent
        fillMode: root.picture.envelope ? Image.PreserveAspectCrop : Image.PreserveAspectFit
        rotation: root.picture.rotation
    }
}
