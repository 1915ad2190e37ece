import QtQuick
import QtQuick.Dialogs
import Quibix

// The desktop's file dialog for a pick of the gallery picker, open from its making.
FileDialog {
    required property UIGalleryPicker picker
    nameFilters: picker.videos ? ["Videos (*.mp4 *.m4v *.mov *.webm *.mkv)"]
                               : ["Pictures (*.png *.jpg *.jpeg *.webp *.bmp *.gif)"]
    onAccepted: picker.choose(selectedFile)
    onRejected: picker.cancel()
    Component.onCompleted: open()
}
