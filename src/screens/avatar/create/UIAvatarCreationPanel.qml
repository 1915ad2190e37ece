import QtQuick
import Quibix

PanelFrame {
    id: root
    required property UIAvatarCreationPanel panel
    base: panel

    TopBar {
        id: bar
        title: root.panel.m_PanelTitle.text
        leftButton: root.panel.m_CloseBtn
    }
    Column {
        anchors.top: bar.bottom
        anchors.topMargin: Theme.s24
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s24
        Rectangle {
            id: scanBox
            width: 240; height: 320; radius: Theme.radiusTile
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.cell
            clip: true
            Picture {
                control: root.panel.photoImage
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
            asynchronous: false
                fallbackArt: "mochi-wave"
                sourceSize: Qt.size(480, 640)
            }
            Rectangle {
                id: scanLine
                width: parent.width
                height: 4
                color: Theme.orangeBottom
                opacity: 0.9
                SequentialAnimation on y {
                    running: root.panel.scanning
                    loops: Animation.Infinite
                    NumberAnimation { from: 0; to: scanBox.height - scanLine.height; duration: 2000 }
                    NumberAnimation { from: scanBox.height - scanLine.height; to: 0; duration: 2000 }
                }
            }
        }
        AppText { control: root.panel.m_Heading; role: "heading"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        AppText { control: root.panel.m_Tip; width: parent.width; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
    }
    PrimaryButton {
        control: root.panel.returnHomepageButton
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
    }
}
