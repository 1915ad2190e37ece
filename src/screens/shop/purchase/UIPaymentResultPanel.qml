import QtQuick
import Quibix

// A payment that failed: the mascot surprised, what happened, what to do, and paying again.
PanelFrame {
    id: root
    required property UIPaymentResultPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    Column {
        anchors.top: bar.bottom
        anchors.topMargin: 2 * Theme.s24
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s16
        MochiDisc { failed: true; imageName: "m_FailIcon"; anchors.horizontalCenter: parent.horizontalCenter }
        AppText { control: root.panel.m_ResultText; role: "title"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        AppText { control: root.panel.m_DetailText; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.muted }
    }
    PrimaryButton {
        control: root.panel.m_OrangeBtn
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
    }
}
