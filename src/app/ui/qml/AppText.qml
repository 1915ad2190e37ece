import QtQuick
import Quibix

// A text in the theme's font: plain text unless its label asks for markup, whose links are
// the theme's orange.
Text {
    id: root
    property LabelState control: null
    property string role: "body"
    objectName: control ? control.objectName : ""
    visible: control ? control.visible : true
    text: control ? control.text : ""
    textFormat: control && control.rich ? Text.StyledText : Text.PlainText
    font.family: Theme.fontFamily
    font.pixelSize: role === "hero" ? Theme.hero : role === "heading" ? Theme.heading
                  : role === "title" ? Theme.title : role === "caption" ? Theme.caption
                  : role === "badge" ? Theme.badge : Theme.body
    font.bold: role === "hero" || role === "heading" || role === "title" || role === "badge"
    color: control && control.color !== "" ? Theme.color(control.color) : Theme.ink
    linkColor: Theme.link
    wrapMode: Text.Wrap
}
