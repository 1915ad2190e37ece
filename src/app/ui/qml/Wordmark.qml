import QtQuick
import Quibix

// The app's name in bold ink with its orange dot.
Text {
    textFormat: Text.PlainText
    text: "Quibix"
    font.family: Theme.fontFamily
    font.pixelSize: Theme.hero
    font.bold: true
    color: Theme.ink
    Rectangle {
        width: Math.round(parent.font.pixelSize / 4); height: width; radius: width / 2
        color: Theme.orangeBottom
        anchors.left: parent.right; anchors.leftMargin: 2; anchors.baseline: parent.baseline
    }
}
