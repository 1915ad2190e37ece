import QtQuick
import QtQuick.Dialogs
import Quibix

// The phone's picture and video picker: a file dialog, made only while a pick is asked for. A
// pick answered elsewhere (a newer pick, the app itself) closes the dialog before it goes.
Item {
    id: root
    required property UIGalleryPicker picker
    Loader {
        id: loader
        active: false
        sourceComponent: FileDialog {
            nameFilters: root.picker.videos ? ["Videos (*.mp4 *.m4v *.mov *.webm *.mkv)"]
                                            : ["Pictures (*.png *.jpg *.jpeg *.webp *.bmp *.gif)"]
            onAccepted: root.picker.choose(selectedFile)
            onRejected: root.picker.cancel()
            Component.onCompleted: open()
        }
    }
    Connections {
        target: root.picker
        function onOpenChanged() {
            if (!root.picker.open && loader.item)
                loader.item.close()
            loader.active = root.picker.open
        }
    }
}
