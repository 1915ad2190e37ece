import QtQuick
import Quibix

PanelFrame {
    id: root
    required property UIResultPanel panel
    base: panel

    TopBar {
        id: bar
        title: root.panel.m_PanelTitle.text
        leftButton: root.panel.m_CloseBtn
    }
    Column {
        anchors.top: bar.bottom
        anchors.topMargin: 48
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s16
        Rectangle {
            width: 160; height: 160; radius: 80
            anchors.horizontalCenter: parent.horizontalCenter
            color: root.panel.succeeded ? Theme.peach : Theme.rose
            Image {
                objectName: "m_ResultIcon"
                anchors.fill: parent
                anchors.margins: 12
                source: root.panel.m_ResultIcon.source.toString() !== "" ? root.panel.m_ResultIcon.source : Theme.art(root.panel.m_ResultIcon.art)
                sourceSize: Qt.size(272, 272)
                asynchronous: true
            }
        }
        AppText {
            control: root.panel.m_ResultText
            role: "heading"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
        }
        AppText {
            control: root.panel.m_DetailText
            width: parent.width
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
    }
    PrimaryButton {
        control: root.panel.m_ConfrimButton
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24
    }
}
