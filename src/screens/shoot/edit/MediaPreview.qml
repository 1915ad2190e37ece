import QtQuick
import Quibix

// The photo or video of the preview layer, drawn inside a screen that covers the one beneath.
Rectangle {
    id: root
    required property UIPreviewBackground preview
    anchors.fill: parent
    color: "black"
    FittedImage { picture: root.preview.m_Picture }
    Loader {
        anchors.fill: parent
        active: root.preview.shown && root.preview.m_Video.visible && root.preview.m_Video.source.toString() !== ""
        sourceComponent: Component { VideoLayer {} }
        onLoaded: item.video = root.preview.m_Video
    }
}
