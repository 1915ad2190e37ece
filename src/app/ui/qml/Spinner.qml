import QtQuick
import Quibix

// Three orange dots; the spinner's current picture says which one is up.
Row {
    id: root
    property bool running: true
    spacing: Theme.s8
    UISpinner {
        id: spinner
        sprites: ["0", "1", "2", "1"]
        speed: 0.15
        active: root.running
    }
    Repeater {
        model: 3
        Rectangle {
            required property int index
            width: 12; height: 12; radius: 6
            color: Theme.orangeBottom
            y: String(index) === spinner.current ? 0 : 8
            opacity: String(index) === spinner.current ? 1 : 0.5
        }
    }
    height: 20
}
