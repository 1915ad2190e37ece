import QtQuick
import Quibix

PanelFrame {
    id: root
    required property UIMetaAvatarResultPanel panel
    base: panel

    TopBar {
        id: bar
        title: root.panel.m_PanelTitle.text
        leftButton: root.panel.m_CloseBtn
    }
    Column {
        anchors.top: bar.bottom
        anchors.topMargin: Theme.s24 * 2
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s24
        MochiDisc { failed: true; anchors.horizontalCenter: parent.horizontalCenter }
        AppText { control: root.panel.m_Heading; role: "heading"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        AppText { control: root.panel.m_Description; width: parent.width; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
    }
    PrimaryButton {
        control: root.panel.m_TryAgainBtn
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
    }
}
