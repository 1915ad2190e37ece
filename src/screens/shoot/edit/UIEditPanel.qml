import QtQuick
import Quibix

// The edit screen: the photo or video shows through; the overlay's items sit on it. Exit at
// the top left, share and save at the top right, GIF and text on the right rail; while saving,
// a dark mask with the progress covers it all.
PanelFrame {
    id: root
    required property UIEditPanel panel
    base: panel
    backdrop: "transparent"

    component Tool: Column {
        id: tool
        required property ButtonState control
        objectName: control.objectName
        spacing: 4
        Rectangle {
            width: Theme.touch; height: Theme.touch; radius: width / 2
            color: Theme.overlay
            Image { anchors.centerIn: parent; source: Theme.icon(tool.control.icon, "white"); width: Theme.iconSize; height: Theme.iconSize; sourceSize: Qt.size(Theme.iconSize * 2, Theme.iconSize * 2) }
            GestureArea { anchors.fill: parent; dragEnabled: false; onTapped: count => tool.control.tapWithCount(count) }
        }
        // The label sits on its own ink pill: the picture under it may be as pale as white.
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: label.implicitWidth + Theme.s12; height: label.implicitHeight + 2; radius: height / 2
            color: Theme.overlay
            Text { id: label; anchors.centerIn: parent; textFormat: Text.PlainText; text: tool.control.text; color: "white"; font.family: Theme.fontFamily; font.pixelSize: Theme.caption; font.bold: true }
        }
    }

    MediaPreview { preview: root.panel.preview }
    OverlayCanvas { canvas: root.panel.canvas }

    Item {
        anchors.fill: parent
        visible: root.panel.m_Tools.visible
        RoundButton {
            control: root.panel.m_ExitBtn
            x: Theme.margin; y: Theme.s16
        }
        Row {
            anchors.right: parent.right; anchors.rightMargin: Theme.margin
            y: Theme.s16; spacing: 14
            Tool { control: root.panel.m_ShareBtn }
            Tool { control: root.panel.m_DownloadBtn }
        }
        ToolRail {
            anchors.right: parent.right; anchors.rightMargin: Theme.margin
            y: parent.height * 0.25
            tools: [{ control: root.panel.m_GiphyBtn }, { control: root.panel.m_TextBtn }]
        }
    }

    Rectangle {
        objectName: "m_ProgressMask"
        anchors.fill: parent
        visible: root.panel.m_ProgressMask.visible
        color: Theme.overlay
        MouseArea { anchors.fill: parent } // blocks the screen while saving
        Column {
            anchors.centerIn: parent
            spacing: Theme.s12
            Spinner { anchors.horizontalCenter: parent.horizontalCenter; running: parent.visible; visible: root.panel.m_MsgText.text !== "" }
            Text {
                objectName: "m_MsgText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.panel.m_MsgText.text
                textFormat: Text.PlainText
                color: "white"
                font.family: Theme.fontFamily; font.pixelSize: Theme.title; font.bold: true
            }
        }
    }
}
