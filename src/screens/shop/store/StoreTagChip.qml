import QtQuick
import Quibix

// A tab of the store: a 36 high chip, ink with white text while on.
Rectangle {
    id: root
    required property UITagContent tag
    readonly property bool on: tag.m_Toggle.checked
    objectName: tag.objectName
    visible: tag.shown
    height: Theme.tabHeight
    width: label.implicitWidth + 2 * Theme.s16
    radius: height / 2
    color: on ? Theme.ink : Theme.control
    Accessible.role: Accessible.PageTab
    Accessible.name: label.text
    Text {
        id: label
        anchors.centerIn: parent
        text: root.tag.m_Text.text
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.body
        font.bold: root.tag.bold
        color: root.on ? "white" : Theme.ink
    }
    TapHandler { onTapped: if (!root.on) root.tag.m_Toggle.toggle() }
}
