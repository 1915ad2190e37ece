import QtQuick
import Quibix

PanelFrame {
    id: root
    required property UIAccountSettingPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    Rectangle {
        anchors.top: bar.bottom
        anchors.topMargin: Theme.s8
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: body.height + 2 * Theme.s16
        radius: Theme.radiusCard
        color: Theme.card
        Column {
            id: body
            x: Theme.s16
            y: Theme.s16
            width: parent.width - 2 * Theme.s16
            spacing: Theme.s16
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: Theme.art("mochi-surprised")
                width: 120; height: 120
                sourceSize: Qt.size(240, 240)
            }
            AppText { control: root.panel.m_Description; width: parent.width; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
            PrimaryButton { control: root.panel.m_DeleteBtn; width: parent.width }
        }
    }
}
