import QtQuick
import Quibix

// The text sheet: the photo dims; the box being typed sits under a row with alignment, style
// and done, and the colour bar rides at the bottom.
PanelFrame {
    id: root
    required property UITextEditPanel panel
    base: panel
    backdrop: Theme.overlay

    component Chip: Rectangle {
        id: chip
        required property ButtonState control
        objectName: control.objectName
        width: Theme.touch; height: Theme.touch; radius: width / 2
        color: Qt.rgba(1, 1, 1, 0.2)
        Image { anchors.centerIn: parent; source: Theme.icon(chip.control.icon, "white"); width: Theme.iconSize; height: Theme.iconSize; sourceSize: Qt.size(Theme.iconSize * 2, Theme.iconSize * 2) }
        GestureArea { anchors.fill: parent; dragEnabled: false; onTapped: chip.control.click() }
    }

    Row {
        id: buttons
        visible: root.panel.m_Buttons.visible
        x: Theme.margin; y: Theme.s16
        spacing: Theme.s12
        Chip { control: root.panel.m_AlignmentBtn }
        Chip { control: root.panel.m_StyleBtn }
    }
    Chip {
        control: root.panel.m_CloseBtn
        anchors.right: parent.right; anchors.rightMargin: Theme.margin
        y: Theme.s16
    }
    Item {
        id: area
        anchors.top: parent.top
        width: parent.width
        height: parent.height
        Rectangle {
            id: box
            readonly property TextEditItem item: root.panel.item
            visible: item !== null
            x: item ? item.left : 0; y: item ? item.top : 0
            width: item ? item.width : 0; height: item ? item.height : 0
            radius: 10
            color: item ? item.backgroundColor : "transparent"
            TextEdit {
                id: input
                objectName: box.item ? box.item.m_InputField.objectName : ""
                anchors.fill: parent
                anchors.margins: 12
                wrapMode: TextEdit.WrapAnywhere
                horizontalAlignment: TextEdit.AlignHCenter
                verticalAlignment: TextEdit.AlignVCenter
                font.pixelSize: 28
                font.bold: true
                color: box.item ? box.item.textColor : "white"
                text: box.item ? box.item.m_InputField.text : ""
                onTextChanged: if (box.item && box.item.m_InputField.text !== text) box.item.m_InputField.text = text
                Keys.onReturnPressed: box.item.m_InputField.endEdit(false)
                Keys.onEscapePressed: box.item.m_InputField.endEdit(true)
                Text {
                    anchors.fill: parent
                    visible: input.text === ""
                    text: box.item ? box.item.m_InputField.placeholder : ""
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font: input.font
                    color: Qt.rgba(1, 1, 1, 0.6)
                }
            }
        }
    }
    Connections {
        target: root.panel
        function onItemChanged() { if (root.panel.item) input.forceActiveFocus() }
    }
    Row {
        anchors.bottom: parent.bottom; anchors.bottomMargin: Theme.s24
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        Repeater {
            model: root.panel.colors
            Rectangle {
                id: dot
                required property ToggleState modelData
                objectName: modelData.objectName
                width: 32; height: 32; radius: 16
                color: modelData.text
                border.width: modelData.checked ? 4 : 2
                border.color: "white"
                GestureArea { anchors.fill: parent; dragEnabled: false; onTapped: if (!dot.modelData.checked) dot.modelData.toggle() }
            }
        }
    }
}
