import QtQuick
import QtQuick.Dialogs
import Quibix

// The phone's picture and video picker: a file dialog, made only while a pick is asked for.
Item {
    id: root
    required property UIGalleryPicker picker
    Loader {
        active: root.picker.open
        sourceComponent: FileDialog {
            nameFilters: root.picker.videos ? ["Videos (*.mp4 *.m4v *.mov *.webm *.mkv)"]
                                            : ["Pictures (*.png *.jpg *.jpeg *.webp *.bmp *.gif)"]
            onAccepted: root.picker.choose(selectedFile)
            onRejected: root.picker.cancel()
            Component.onCompleted: open()
        }
    }
}
