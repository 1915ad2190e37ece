import QtQuick
import Quibix

// The invitation code on a peach card under Mochi, with copy and share below.
PanelFrame {
    id: root
    required property UIStickerReferralPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    Column {
        anchors.top: bar.bottom
        anchors.topMargin: Theme.s16
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s16
        Rectangle {
            width: 160; height: 160; radius: 80; color: Theme.peach
            anchors.horizontalCenter: parent.horizontalCenter
            Image { anchors.fill: parent; anchors.margins: 12; source: Theme.art("mochi-point"); sourceSize: Qt.size(272, 272); asynchronous: true }
        }
        AppText { control: root.panel.m_Hint; width: parent.width; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
        Rectangle {
            width: parent.width
            height: 84
            radius: Theme.radiusCard
            color: Theme.card
            border.color: Theme.peach
            border.width: 2
            AppText {
                control: root.panel.m_SharedTokenText
                anchors.centerIn: parent
                role: "hero"
                font.letterSpacing: 2
                wrapMode: Text.NoWrap
            }
        }
        SecondaryButton { control: root.panel.m_CopyBtn; width: parent.width }
        PrimaryButton { control: root.panel.m_ShareBtn; width: parent.width }
    }
}
