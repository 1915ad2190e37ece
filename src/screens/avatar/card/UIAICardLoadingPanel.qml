import QtQuick
import Quibix

PanelFrame {
    id: root
    required property UIAICardLoadingPanel panel
    base: panel

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin * 2
        spacing: Theme.s24
        Rectangle {
            width: parent.width
            height: width
            radius: Theme.radiusCard
            color: Theme.peach
            clip: true
            Picture {
                control: root.panel.m_UIAICardContent.m_Animator
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
                SequentialAnimation on scale {
                    loops: Animation.Infinite
                    NumberAnimation { from: 1.0; to: 1.04; duration: 1200; easing.type: Easing.InOutQuad }
                    NumberAnimation { from: 1.04; to: 1.0; duration: 1200; easing.type: Easing.InOutQuad }
                }
            }
            Spinner {
                anchors.centerIn: parent
                visible: root.panel.m_UIAICardContent.m_IconDownloading.visible
            }
        }
        AppText { control: root.panel.m_Title; role: "heading"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        AppText { control: root.panel.m_Hint; width: parent.width; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
    }
    PrimaryButton {
        control: root.panel.m_HomeBtn
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
    }
}
