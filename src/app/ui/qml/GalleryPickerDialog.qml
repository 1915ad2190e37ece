import QtQuick
import Quibix

// The phone's picture and video picker: a file dialog, made only while a pick is asked for. A
// pick answered elsewhere (a newer pick, the app itself) closes the dialog before it goes. The
// dialog's file is loaded by name, so that its module is loaded only with the first pick and
// not with the app's first screen.
Item {
    id: root
    required property UIGalleryPicker picker
    Loader { id: loader }
    Connections {
        target: root.picker
        function onOpenChanged() {
            if (!root.picker.open && loader.item)
                loader.item.close()
            if (root.picker.open)
                loader.setSource("GalleryFileDialog.qml", { picker: root.picker })
            else
                loader.source = ""
        }
    }
}
