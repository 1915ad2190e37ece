import QtQuick
import Quibix

PanelFrame {
    id: root
    required property UILoginPanel panel
    base: panel

    TopBar {
        id: bar
        leftButton: root.panel.m_CloseBtn
    }
    Column {
        id: body
        anchors.top: bar.bottom
        anchors.topMargin: Theme.s16
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s12

        Rectangle {
            width: 160; height: 160; radius: 80
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.peach
            Image {
                anchors.fill: parent
                anchors.margins: 12
                source: Theme.art("mochi-wave")
                sourceSize: Qt.size(272, 272)
                asynchronous: true
            }
        }
        AppText {
            control: root.panel.m_TelecomTipLabel
            role: "heading"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
        }
        Item { width: 1; height: Theme.s8 }
        LoginProviderButton { width: parent.width; control: root.panel.m_OvtBtn; mark: root.panel.m_OvtLabel; main: true }
        LoginProviderButton { width: parent.width; control: root.panel.m_AppleBtn; mark: root.panel.m_AppleLabel }
        LoginProviderButton { width: parent.width; control: root.panel.m_GoogleBtn; mark: root.panel.m_GoogleLabel }
        LoginProviderButton { width: parent.width; control: root.panel.m_FbBtn; mark: root.panel.m_FbLabel }
    }
    AppText {
        control: root.panel.m_HyperText
        role: "caption"
        color: Theme.muted
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24
        horizontalAlignment: Text.AlignHCenter
        onLinkActivated: function(link) { root.panel.OnClickHyperText(link) }
    }
}
