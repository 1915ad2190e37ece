import QtQuick
import Quibix

// A tag of a catalogue as a chip, on while its page shows.
Chip {
    id: root
    required property UITagContent tag
    objectName: tag.objectName
    visible: tag.shown
    text: tag.m_Text.text
    on: tag.m_Toggle.checked
    bold: tag.bold
    textColour: tag.m_Text.color !== "" ? Theme.color(tag.m_Text.color) : on ? "white" : Theme.ink
    onTapped: tag.m_Toggle.toggle()
}
