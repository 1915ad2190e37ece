import QtQuick
import Quibix

// A picture bound to a PictureState: a picture made in memory or loaded from an address, else a
// packaged picture by name. Loads off the main thread.
Image {
    id: root
    property PictureState control: null
    property string fallbackArt: ""
    objectName: control ? control.objectName : ""
    visible: control ? control.visible : true
    asynchronous: true
    fillMode: Image.PreserveAspectFit
    sourceSize: Qt.size(width * 2, height * 2)
    source: {
        if (control && control.source.toString() !== "")
            return control.source
        const art = control && control.art !== "" ? control.art : fallbackArt
        return art !== "" ? Theme.art(art) : ""
    }
}
