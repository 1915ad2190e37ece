import QtQuick
import Quibix

PanelFrame {
    id: root
    required property UIDeleteQRCodePanel panel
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
            width: 280; height: 280; radius: Theme.s16
            anchors.horizontalCenter: parent.horizontalCenter
            color: "white"
            border.color: Theme.rose
            border.width: 2
            Picture {
                control: root.panel.m_QRCode
                anchors.fill: parent
                anchors.margins: Theme.s16
                smooth: false
            }
        }
        AppText {
            control: root.panel.m_DeleteTip
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
        }
    }
    PrimaryButton {
        control: root.panel.m_ConfirmBtn
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24
    }
}
