import QtQuick
import Quibix

// A shooting picker: the stage stays in view above a white bottom sheet with a handle, the
// title and a close button; a tap on the stage closes the sheet too.
PanelFrame {
    id: root
    property real sheetHeight: parent ? parent.height * 0.45 : 400
    default property alias body: holder.data
    backdrop: "transparent"

    MouseArea { anchors.fill: parent; onClicked: root.base.m_CloseBtn.click() }
    Rectangle {
        id: sheet
        width: parent.width
        height: root.sheetHeight + radius
        y: parent.height - root.sheetHeight
        radius: Theme.radiusSheet
        color: Theme.card
        MouseArea { anchors.fill: parent } // keeps taps on the sheet
        Rectangle { width: 36; height: 5; radius: 3; color: Theme.handle; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.s8 }
        TopBar {
            id: bar
            y: Theme.s12
            title: root.base.m_PanelTitle.text
            rightButton: root.base.m_CloseBtn
        }
        Item {
            id: holder
            anchors.top: bar.bottom
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            height: root.sheetHeight - bar.height - Theme.s12
        }
    }
}
