import QtQuick
import Quibix

// A pill button bound to a ButtonState. Style 0 main (orange), 1 secondary, 2 destructive,
// 3 plain text. A styled button (UIButtons) passes its looks by theme name in `look` and
// `textLook`. Taps count and long presses come from the gesture layer.
Item {
    id: root
    required property ButtonState control
    property int styleOverride: -1
    property string look: ""
    property string textLook: ""
    /// Shows the disabled look on a button that still takes taps (and says why it cannot act).
    property bool looksDisabled: false
    readonly property int kind: look !== "" ? Theme.buttonKind(look) : styleOverride >= 0 ? styleOverride : control.style
    readonly property bool active: control.interactable && enabled && !looksDisabled
    objectName: control.objectName
    visible: control.visible
    implicitHeight: Theme.buttonHeight
    implicitWidth: Math.max(120, label.implicitWidth + 48)
    Accessible.role: Accessible.Button
    Accessible.name: control.text
    activeFocusOnTab: true
    Keys.onReturnPressed: control.click()
    Keys.onSpacePressed: control.click()

    Rectangle {
        id: lip
        anchors.fill: parent
        radius: height / 2
        color: root.kind === 0 && root.active ? Theme.orangeLip : "transparent"
    }
    Rectangle {
        id: face
        width: parent.width
        height: parent.height - (root.kind === 0 && root.active ? 3 : 0)
        y: touch.pressed && root.kind === 0 && root.active ? 3 : 0
        radius: height / 2
        border.width: root.activeFocus ? 2 : 0
        border.color: Theme.ink
        gradient: Gradient {
            GradientStop { position: 0; color: root.faceTop() }
            GradientStop { position: 1; color: root.faceBottom() }
        }
        Row {
            anchors.centerIn: parent
            spacing: Theme.s8
            Image {
                visible: root.control.icon !== ""
                source: visible ? Theme.icon(root.control.icon, label.color) : ""
                width: Theme.iconSize; height: Theme.iconSize
                sourceSize: Qt.size(Theme.iconSize * 2, Theme.iconSize * 2)
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: label
                readonly property real room: root.width - 2 * Theme.s16 - (root.control.icon !== "" ? Theme.iconSize + Theme.s8 : 0)
                // Too long for one line even at the smallest size: two lines, never a cut word.
                readonly property bool twoLines: smallest.advanceWidth > room
                text: root.control.text
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.title
                font.bold: true
                // A label longer than a narrow button gives up some size instead of running out.
                width: Math.min(implicitWidth, room)
                height: twoLines ? face.height - Theme.s4 : implicitHeight
                wrapMode: twoLines ? Text.WordWrap : Text.NoWrap
                maximumLineCount: 2
                lineHeight: twoLines ? 0.85 : 1
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: twoLines ? Text.Fit : Text.HorizontalFit
                minimumPixelSize: Theme.caption
                elide: Text.ElideRight
                TextMetrics { id: smallest; font.family: Theme.fontFamily; font.pixelSize: Theme.caption; font.bold: true; text: root.control.text }
                color: root.textLook !== "" ? Theme.color(root.textLook) : !root.active ? Theme.muted
                     : root.kind === 2 ? "white" : Theme.ink
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        opacity: touch.pressed && root.kind !== 0 ? 0.8 : 1
    }
    GestureArea {
        id: touch
        anchors.fill: parent
        dragEnabled: false
        onTapped: count => root.control.tapWithCount(count)
        onLongPressed: root.control.longPress()
    }

    function faceTop() {
        if (!active) return Theme.control
        switch (kind) {
        case 0: return Theme.orangeTop
        case 2: return Theme.danger
        case 3: return "transparent"
        default: return Theme.control
        }
    }
    function faceBottom() {
        if (!active) return Theme.control
        switch (kind) {
        case 0: return Theme.orangeBottom
        case 2: return Theme.danger
        case 3: return "transparent"
        default: return Theme.control
        }
    }
}
