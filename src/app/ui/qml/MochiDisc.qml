import QtQuick
import Quibix

// Mochi on a tinted disc, as result pages, empty lists and errors show it: waving on peach, or
// surprised on rose when something went wrong.
Rectangle {
    id: root
    property bool failed: false
    /// Another picture of Mochi than the state's own.
    property string art: failed ? "mochi-surprised" : "mochi-wave"
    property alias imageName: picture.objectName
    width: 160; height: width; radius: width / 2
    color: failed ? Theme.rose : Theme.peach
    Image {
        id: picture
        anchors.fill: parent
        anchors.margins: root.width / 10
        source: Theme.art(root.art)
        sourceSize: Qt.size(2 * width, 2 * height)
        asynchronous: true
    }
}
