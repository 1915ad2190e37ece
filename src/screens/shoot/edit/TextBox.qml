import QtQuick
import Quibix

// A placed text box: its colours and style, turned and scaled like its item.
Rectangle {
    id: root
    required property TextEditItem item
    x: item.left; y: item.top
    width: item.width; height: item.height
    rotation: item.screenRotation
    scale: item.scale
    radius: 10
    color: item.backgroundColor
    Text {
        anchors.fill: parent
        anchors.margins: 12
        text: root.item.m_InputField.text
        textFormat: Text.PlainText
        wrapMode: Text.WrapAnywhere
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 28
        font.bold: true
        color: root.item.textColor
    }
}
