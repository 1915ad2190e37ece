import QtQuick
import Quibix

// Where a panel's web view goes. The view is made only while its state is alive, and made
// anew for each page, so the web engine loads the first time a page opens.
Item {
    id: root
    required property WebViewState control
    property int shownGeneration: 0
    objectName: control.objectName

    Rectangle { anchors.fill: parent; color: Theme.card }
    Loader { id: loader; anchors.fill: parent }
    Connections {
        target: root.control
        function onChanged() { root.sync() }
    }
    Component.onCompleted: sync()

    function sync() {
        if (!control.alive) {
            loader.source = ""
            shownGeneration = 0
        } else if (control.generation !== shownGeneration) {
            shownGeneration = control.generation
            loader.source = ""
            loader.setSource(Qt.resolvedUrl("AppWebView.qml"), { control: root.control })
        }
    }
}
