import QtQuick
import Quibix

// A 56 high row of a white card: a 36 tinted icon tile, a label, a muted value and a chevron.
// The row is tapped through its button; a row without one only shows its value.
Item {
    id: root
    property ButtonState control: null
    property string label: control ? control.text : ""
    property string value: ""
    property string iconName: "circle"
    property int tintIndex: 0
    property bool chevron: control !== null
    property color labelColor: Theme.ink
    // A long label wraps onto more lines and the row grows with it, instead of being cut.
    property bool wrapLabel: false
    // Whether the row wants to be shown, apart from its card's own visibility.
    property bool wanted: control ? control.visible : true
    visible: wanted
    width: parent ? parent.width : 0
    height: !wanted ? 0 : wrapLabel ? Math.max(Theme.rowHeight, labelText.implicitHeight + 2 * Theme.s12)
                                    : Theme.rowHeight
    Accessible.role: Accessible.Button
    Accessible.name: label

    Rectangle {
        anchors.fill: parent
        color: touch.pressed ? Theme.cell : "transparent"
    }
    Rectangle {
        id: tile
        x: Theme.s12
        anchors.verticalCenter: parent.verticalCenter
        width: 36; height: 36; radius: Theme.radiusTile
        color: Theme.tint(root.tintIndex)
        Image {
            anchors.centerIn: parent
            source: Theme.icon(root.iconName, Theme.ink)
            width: Theme.iconSize; height: Theme.iconSize
            sourceSize: Qt.size(40, 40)
        }
    }
    Text {
        id: labelText
        anchors.left: tile.right
        anchors.leftMargin: Theme.s12
        anchors.right: valueText.left
        anchors.rightMargin: Theme.s8
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        textFormat: Text.PlainText
        elide: root.wrapLabel ? Text.ElideNone : Text.ElideRight
        wrapMode: root.wrapLabel ? Text.Wrap : Text.NoWrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.body
        color: root.labelColor
    }
    Text {
        id: valueText
        anchors.right: root.chevron ? chevronIcon.left : parent.right
        anchors.rightMargin: root.chevron ? Theme.s4 : Theme.s16
        anchors.verticalCenter: parent.verticalCenter
        // The label keeps its whole width where it can: a long value gives way first, down to
        // a quarter of the row.
        readonly property real rightEdge: (root.chevron ? chevronIcon.x : root.width) - anchors.rightMargin
        readonly property real besideLabel: rightEdge - labelText.x - labelText.implicitWidth - Theme.s8
        width: Math.min(implicitWidth, Math.max(root.width * 0.25, Math.min(root.width * 0.45, besideLabel)))
        horizontalAlignment: Text.AlignRight
        text: root.value
        textFormat: Text.PlainText
        elide: Text.ElideMiddle
        font.family: Theme.fontFamily
        font.pixelSize: Theme.caption
        color: Theme.muted
    }
    Image {
        id: chevronIcon
        visible: root.chevron
        anchors.right: parent.right
        anchors.rightMargin: Theme.s12
        anchors.verticalCenter: parent.verticalCenter
        source: Theme.icon("chevron-right", Theme.muted)
        width: 16; height: 16
        sourceSize: Qt.size(32, 32)
    }
    MouseArea {
        id: touch
        objectName: root.control ? root.control.objectName : ""
        anchors.fill: parent
        enabled: root.control !== null && root.control.interactable
        onClicked: root.control.click()
    }
}
