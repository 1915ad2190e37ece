import QtQuick
import Quibix

// Three big choices side by side: featured pictures, a phone photo, a phone video.
PickerSheet {
    id: root
    required property UIBackgroundTypePanel panel
    base: panel
    sheetHeight: panel.sheetHeight

    component Source: Rectangle {
        id: source
        required property ButtonState control
        property color tint
        objectName: control.objectName
        width: (root.width - 2 * Theme.margin - 2 * Theme.cardGap) / 3
        height: 128
        radius: Theme.radiusCard
        color: tint
        Column {
            anchors.centerIn: parent
            spacing: Theme.s8
            Rectangle {
                width: 56; height: 56; radius: 28; color: Theme.card
                anchors.horizontalCenter: parent.horizontalCenter
                Image { anchors.centerIn: parent; source: Theme.icon(source.control.icon, Theme.orangeBottom); width: 28; height: 28; sourceSize: Qt.size(56, 56) }
            }
            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                width: source.width - Theme.s8
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: source.control.text
                color: Theme.ink
                font.family: Theme.fontFamily; font.pixelSize: Theme.body; font.bold: true
            }
        }
        GestureArea { anchors.fill: parent; dragEnabled: false; onTapped: count => source.control.tapWithCount(count) }
    }

    Row {
        y: Theme.s8
        spacing: Theme.cardGap
        Source { control: root.panel.m_BackgroundBtn; tint: Theme.peach }
        Source { control: root.panel.m_PhotoBtn; tint: Theme.mint }
        Source { control: root.panel.m_VideoBtn; tint: Theme.lilac }
    }
}
