import QtQuick
import Quibix

// A text field bound to an InputState: a label above, a 52 high field with the control border
// (2 px orange in focus), and below it an error with a danger border, an icon and a message.
// A finger held on the field reports a long press through `longPressed`.
Column {
    id: root
    required property InputState control
    signal longPressed()
    objectName: control.objectName + "Field"
    visible: control.visible
    spacing: Theme.s4

    AppText {
        visible: root.control.label !== ""
        text: root.control.label
        role: "caption"
        font.bold: true
        width: parent.width
    }
    Rectangle {
        width: parent.width
        height: Theme.fieldHeight
        radius: Theme.radiusField
        color: Theme.card
        border.width: input.activeFocus || root.control.error !== "" ? 2 : 1
        border.color: root.control.error !== "" ? Theme.danger : input.activeFocus ? Theme.orangeBottom : Theme.controlBorder
        TextInput {
            id: input
            objectName: root.control.objectName
            anchors.fill: parent
            anchors.leftMargin: Theme.s16
            anchors.rightMargin: Theme.s16
            verticalAlignment: TextInput.AlignVCenter
            enabled: root.control.interactable
            Component.onCompleted: text = root.control.text
            maximumLength: root.control.maxLength
            font.family: Theme.fontFamily
            font.pixelSize: Theme.body
            color: Theme.ink
            clip: true
            Accessible.role: Accessible.EditableText
            Accessible.name: root.control.label !== "" ? root.control.label : root.control.placeholder
            onTextEdited: root.control.text = text
            onActiveFocusChanged: root.control.focused = activeFocus
            onAccepted: root.control.endEdit(false)
            Keys.onEscapePressed: root.control.endEdit(true)
            // Typing breaks a binding, so the state's changes are copied in.
            readonly property string stateText: root.control.text
            onStateTextChanged: if (text !== stateText) text = stateText
            Text {
                visible: input.text === ""
                anchors.verticalCenter: parent.verticalCenter
                text: root.control.placeholder
                font: input.font
                color: Theme.muted
            }
        }
        TapHandler {
            acceptedButtons: Qt.LeftButton
            onTapped: input.forceActiveFocus()
            onLongPressed: { input.forceActiveFocus(); root.longPressed() }
        }
    }
    Row {
        visible: root.control.error !== ""
        spacing: Theme.s4
        width: parent.width
        Image {
            source: Theme.icon("exclamation-circle-fill", Theme.danger)
            width: 16; height: 16
            sourceSize: Qt.size(32, 32)
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: root.control.error
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.caption
            color: Theme.danger
            width: parent.width - 20
            wrapMode: Text.Wrap
        }
    }
}
