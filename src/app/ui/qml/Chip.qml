import QtQuick
import Quibix

// A tab as a 36 high chip. On, it is ink under a text that reads on ink (white, the bright
// orange), or white with an ink edge under a darker text; off, the control colour. A tap on a
// chip that is off asks for it (`tapped`).
Rectangle {
    id: root
    property string text: ""
    property bool on: false
    property bool bold: on
    /// The label's colour; white while on and ink while off unless the screen gives its own.
    property color textColour: on ? "white" : Theme.ink
    readonly property bool onInk: Theme.contrast(textColour, Theme.ink) >= 4.5
    signal tapped()
    height: Theme.tabHeight
    implicitWidth: label.implicitWidth + 2 * Theme.s16
    radius: height / 2
    color: !on ? Theme.control : onInk ? Theme.ink : Theme.card
    border.width: on && !onInk ? 2 : 0
    border.color: Theme.ink
    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.body
        font.bold: root.bold
        color: root.textColour
    }
    TapHandler { onTapped: if (!root.on) root.tapped() }
}
