import QtQuick
import Quibix

// The tags of a screen as a row of chips. Where the screen labels the tag that is on in a dark
// colour, the row is the 48 high control track with that tag as a white pill on it, and the
// tags share the track's width when all their names fit; otherwise the chips keep their names'
// width. Either way a row too long for its width scrolls, the next tag peeking in at the edge
// under a fade, and the chip that turns on scrolls into view.
Item {
    id: root
    property var tags: []
    readonly property bool track: {
        for (let i = 0; i < tags.length; ++i) {
            const t = tags[i]
            if (t && t.m_Toggle.checked && t.m_Text.color !== ""
                    && Theme.contrast(Theme.color(t.m_Text.color), Theme.ink) < 4.5)
                return true
        }
        return false
    }
    readonly property real inset: track ? Theme.s4 : 0
    implicitHeight: track ? Theme.tabHeight + 3 * Theme.s4 : Theme.tabHeight

    Rectangle {
        anchors.fill: parent
        visible: root.track
        radius: height / 2
        color: Theme.control
    }
    Flickable {
        id: flick
        x: root.inset; y: root.inset
        width: parent.width - 2 * root.inset
        height: parent.height - 2 * root.inset
        contentWidth: chips.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentWidth > width
        clip: true
        // On the track the tags share its width when all their names fit, else keep their own.
        readonly property real shareWidth: {
            let natural = 0, shown = 0
            for (let i = 0; i < repeater.count; ++i) {
                const chip = repeater.itemAt(i)
                if (chip && chip.visible) {
                    natural += chip.implicitWidth
                    ++shown
                }
            }
            return root.track && shown > 0 && natural <= width ? width / shown : 0
        }
        /// Scrolls the row so that `chip` shows whole.
        function reveal(chip) {
            contentX = Math.max(0, Math.min(contentWidth - width, Math.max(chip.x + chip.width - width, Math.min(chip.x, contentX))))
        }
        Row {
            id: chips
            spacing: root.track ? 0 : Theme.s8
            Repeater {
                id: repeater
                model: root.tags
                StoreTagChip {
                    id: chip
                    required property var modelData
                    tag: modelData
                    onTrack: root.track
                    width: Math.max(flick.shareWidth, implicitWidth)
                    onOnChanged: if (on) flick.reveal(chip)
                }
            }
        }
    }
    // A chip that the row cuts fades out at the edge instead of ending on a hard line.
    Rectangle {
        id: fade
        readonly property color ground: root.track ? Theme.control : Theme.page
        visible: flick.contentX + flick.width < flick.contentWidth - 1
        anchors.right: flick.right
        y: flick.y
        width: Theme.s16; height: flick.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(fade.ground.r, fade.ground.g, fade.ground.b, 0) }
            GradientStop { position: 1; color: fade.ground }
        }
    }
}
