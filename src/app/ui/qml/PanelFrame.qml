import QtQuick
import Quibix

// The root of every panel layout: follows the panel's state (shown, alpha, input, slide) and
// holds the dimmed backdrop. Children go into the sliding content.
Item {
    id: frame
    required property UIPanelBase base
    property color backdrop: Theme.page
    default property alias content: slider.data
    anchors.fill: parent
    visible: base.shown
    opacity: base.alpha
    enabled: base.interactable

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        visible: frame.base.backgroundShown && frame.backdrop.a < 1
    }
    Rectangle {
        id: slider
        width: parent.width
        height: parent.height
        x: frame.base.contentX
        y: frame.base.contentY
        color: frame.backdrop
    }
}
