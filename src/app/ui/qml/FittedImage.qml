import QtQuick
import Quibix

// A picture fitted to the screen: wider than high is shown whole, else it covers the screen.
Picture {
    required property FittedPicture picture
    control: picture
    anchors.fill: parent
    fillMode: picture.envelope ? Image.PreserveAspectCrop : Image.PreserveAspectFit
    rotation: picture.rotation
}
