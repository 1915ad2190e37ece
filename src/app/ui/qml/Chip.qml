import QtQuick
import Quibix

// A tab as a 36 high chip: on, it is ink under a label that reads on ink (white, the bright
// orange); off, the control colour. A chip whose label is dark sits on a control track instead
// (`onTrack`), where it is 40 high: on, a white pill; off, the track shows through. A tap on a
// chip that is off asks for it (`tapped`).
Rectangle {
    id: root
    property string text: ""
    property bool on: false
    property bool bold: on
    property bool onTrack: false
    /// The label's colour; white while on and ink while off unless the screen gives its own.
    property color textColour: on ? "white" : Theme.ink
    readonly property bool onInk: Theme.contrast(textColour, Theme.ink) >= 4.5
    signal tapped()
    height: onTrack ? Theme.tabHeight + Theme.s4 : Theme.tabHeight
    implicitWidth: label.implicitWidth + 2 * (onTrack ? Theme.s12 : Theme.s16)
    radius: height / 2
    color: on ? (onInk ? Theme.ink : Theme.card) : onTrack ? "transparent" : Theme.control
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
