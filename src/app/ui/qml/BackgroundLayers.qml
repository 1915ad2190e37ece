import QtQuick
import Quibix

// The layers behind the 3D scene: the home picture or the AR background (a picture or a video),
// and the full-screen preview of a photo or video just taken. Videos load only when shown.
Item {
    id: root
    required property UIMainCameraBackground main
    required property UIPreviewBackground preview
    anchors.fill: parent

    Item {
        objectName: "UIMainCameraBackground"
        anchors.fill: parent
        visible: root.main.shown
        Stage {
            anchors.fill: parent
            visible: root.main.m_MainMenuBackground.visible
        }
        Item {
            y: -root.main.shift * parent.height
            width: parent.width
            height: parent.height
            visible: root.main.m_ARBackground.visible
            // Ink shows only until the picture or the video has loaded.
            Rectangle { anchors.fill: parent; color: Theme.ink }
            FittedImage { picture: root.main.m_Picture }
            Loader {
                anchors.fill: parent
                active: root.main.m_Video.visible && root.main.m_Video.source.toString() !== ""
                source: "VideoLayer.qml"
                onLoaded: item.video = root.main.m_Video
            }
        }
    }
    Rectangle {
        objectName: "UIPreviewBackground"
        anchors.fill: parent
        visible: root.preview.shown
        color: Theme.ink
        FittedImage { picture: root.preview.m_Picture }
        Loader {
            anchors.fill: parent
            active: root.preview.shown && root.preview.m_Video.visible && root.preview.m_Video.source.toString() !== ""
            source: "VideoLayer.qml"
            onLoaded: item.video = root.preview.m_Video
        }
    }
}
