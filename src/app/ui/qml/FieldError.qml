import QtQuick
import Quibix

// What a form says under a field whose entry is wrong: a danger icon and the message in 13 px
// danger text. It takes no room while there is nothing to say.
Row {
    id: root
    property string text: ""
    visible: text !== ""
    spacing: Theme.s4
    Image {
        source: Theme.icon("exclamation-circle-fill", Theme.danger)
        width: 16; height: 16; sourceSize: Qt.size(32, 32)
        y: (message.lineCount > 1 ? 0 : (message.implicitHeight - height) / 2) + 1
    }
    Text {
        id: message
        width: root.width - 16 - root.spacing
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily; font.pixelSize: Theme.caption
        color: Theme.danger
    }
}
