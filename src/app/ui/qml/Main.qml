import QtQuick
import Quibix

// The phone screen: the background canvas behind the 3D scene, the normal canvas that holds
// every panel, and the top canvas with the shared overlays.
Item {
    id: screen
    required property UIManager ui
    objectName: "Screen"
    Rectangle { anchors.fill: parent; color: Theme.page }
    Item { id: canvasBackground; objectName: "CanvasBackground"; anchors.fill: parent }
    Item { id: canvasNormal; objectName: "CanvasNormal"; anchors.fill: parent }
    Item {
        id: canvasTop
        objectName: "CanvasTop"
        anchors.fill: parent
        DialogSheet { dialog: screen.ui.dialog }
        ToastView { toast: screen.ui.toast }
        LoadingMaskView { mask: screen.ui.loadingMask }
    }
}
