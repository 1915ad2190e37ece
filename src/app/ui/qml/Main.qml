import QtQuick
import Quibix

// The phone screen: the background canvas behind the 3D scene, the normal canvas that holds
// every panel, and the top canvas with the shared overlays. Every text takes the font of the
// current language.
Item {
    id: screen
    required property UIManager ui
    required property PhoneServices phone
    objectName: "Screen"
    readonly property string font: ui.fontFamily
    onFontChanged: Theme.fontFamily = font
    Component.onCompleted: Theme.fontFamily = font
    Rectangle { anchors.fill: parent; color: Theme.page }
    // The start-up screen, until the first panel is made: what a dialog of the start (a retry
    // offered, an upgrade asked for) stands over.
    Stage {
        objectName: "StartScreen"
        visible: canvasNormal.children.length === 0
        anchors.fill: parent
        podium: false
        Wordmark {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.3 - height / 2
            font.pixelSize: 2 * Theme.hero
        }
    }
    Item {
        id: canvasBackground
        objectName: "CanvasBackground"
        anchors.fill: parent
        BackgroundLayers { main: screen.ui.mainCameraBackground; preview: screen.ui.previewBackground }
    }
    Item { id: canvasNormal; objectName: "CanvasNormal"; anchors.fill: parent }
    Item {
        id: canvasTop
        objectName: "CanvasTop"
        anchors.fill: parent
        WhileShown {
            shown: screen.ui.dropDown.shown
            sourceComponent: Component { DropDownSheet { list: screen.ui.dropDown } }
        }
        WhileShown {
            shown: screen.phone.permissionPrompt.shown
            sourceComponent: Component { PermissionSheet { prompt: screen.phone.permissionPrompt } }
        }
        WhileShown {
            shown: screen.phone.accountChooser.shown
            sourceComponent: Component { AccountChooserSheet { chooser: screen.phone.accountChooser } }
        }
        GalleryPickerDialog { picker: screen.phone.galleryPicker }
        WhileShown {
            shown: screen.ui.toast.shown
            sourceComponent: Component { ToastView { toast: screen.ui.toast } }
        }
        LoadingMaskView { mask: screen.ui.loadingMask }
        // The phone's share sheet stands above the app: a save shares with its mask still up.
        WhileShown {
            shown: screen.phone.shareSheet.shown
            sourceComponent: Component { ShareSheetView { share: screen.phone.shareSheet } }
        }
        // Above the mask: a dialog opened while the app works (a request offering a retry)
        // is what the wait hangs on, so it must stay answerable.
        WhileShown {
            shown: screen.ui.dialog.shown
            sourceComponent: Component { DialogSheet { dialog: screen.ui.dialog } }
        }
    }
}
