import QtQuick
import Quibix

// A set received: the mascot cheering, the message and the way to the user's orders.
PanelFrame {
    id: root
    required property UIStickerSucceedPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    Column {
        anchors.top: bar.bottom
        anchors.topMargin: 2 * Theme.s24
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s24
        MochiDisc { anchors.horizontalCenter: parent.horizontalCenter; imageName: "m_SucceedMochi" }
        AppText { control: root.panel.m_Content; role: "title"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    }
    PrimaryButton {
        control: root.panel.m_CheckMyStickerBtn
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
    }
}
