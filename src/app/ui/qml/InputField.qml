import QtQuick
import Quibix

// A text field on the control colour with its label above and its error below: an edge of the
// control border, orange in focus, danger with an icon and the message when the entry is wrong. The keyboard's
// done ends the edit, Esc cancels it; the state decides what stays in the field. A finger held
// on the field reports a long press through `longPressed`.
Column {
    id: root
    signal longPressed()
    property InputState control: null
    property string counter: ""
    property bool multiLine: false
    /// Where the box starts under the label: buttons beside the box line up with it.
    readonly property real boxY: box.y
    objectName: control ? control.objectName + "-box" : ""
    visible: control ? control.visible : true
    spacing: Theme.s4

    Item {
        width: parent.width
        height: labelText.text !== "" || root.counter !== "" ? labelText.implicitHeight : 0
        Text {
            id: labelText
            text: root.control ? root.control.label : ""
            textFormat: Text.PlainText
            font.family: Theme.fontFamily; font.pixelSize: Theme.caption; font.bold: true
            color: Theme.ink
        }
        Text {
            anchors.right: parent.right
            text: root.counter
            textFormat: Text.PlainText
            font.family: Theme.fontFamily; font.pixelSize: Theme.caption
            color: Theme.muted
        }
    }
    Rectangle {
        id: box
        width: parent.width
        height: root.multiLine ? Theme.fieldHeight * 2 : Theme.fieldHeight
        radius: Theme.radiusField
        color: root.control && !root.control.interactable ? Theme.cell : Theme.control
        readonly property bool failed: root.control !== null && root.control.error !== ""
        border.width: input.activeFocus || failed ? 2 : 1
        border.color: failed ? Theme.danger : input.activeFocus ? Theme.orangeBottom : Theme.controlBorder
        TextInput {
            id: input
            objectName: root.control ? root.control.objectName : ""
            anchors.fill: parent
            anchors.leftMargin: Theme.s16
            anchors.rightMargin: Theme.s16
            verticalAlignment: root.multiLine ? TextInput.AlignTop : TextInput.AlignVCenter
            topPadding: root.multiLine ? Theme.s12 : 0
            clip: true
            wrapMode: root.multiLine ? TextInput.Wrap : TextInput.NoWrap
            enabled: root.control ? root.control.interactable : false
            maximumLength: root.control ? root.control.maxLength : 32767
            font.family: Theme.fontFamily; font.pixelSize: Theme.body
            color: Theme.ink
            text: root.control ? root.control.text : ""
            onTextEdited: if (root.control) root.control.text = text
            onActiveFocusChanged: if (root.control) root.control.focused = activeFocus
            onAccepted: { if (root.control) root.control.endEdit(false); focus = false }
            Keys.onEscapePressed: { if (root.control) root.control.endEdit(true); focus = false }
            TapHandler {
                onTapped: input.forceActiveFocus()
                onLongPressed: { input.forceActiveFocus(); root.longPressed() }
            }
            Text {
                anchors.fill: parent
                verticalAlignment: parent.verticalAlignment
                topPadding: parent.topPadding
                visible: parent.text === ""
                text: root.control ? root.control.placeholder : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: parent.font
                color: Theme.muted
            }
        }
    }
    FieldError { width: parent.width; text: root.control ? root.control.error : "" }
}
