import QtQuick
import Quibix

// The set's names: the English one always, the Chinese one under the Chinese locale, each with
// its count and message below; Next at the foot.
PanelFrame {
    id: root
    required property UIStickerNamePanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn; rightButton: root.panel.m_ExitBtn; steps: root.panel.m_Steps.count; step: root.panel.m_Steps.step }
    Column {
        anchors.top: bar.bottom
        anchors.topMargin: Theme.s16
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s24
        InputField {
            control: root.panel.m_InputEnglishName
            counter: root.panel.m_EnglishNameCount.text
            width: parent.width
        }
        InputField {
            control: root.panel.m_InputChineseName
            counter: root.panel.m_ChineseNameCount.text
            width: parent.width
        }
    }
    PrimaryButton {
        control: root.panel.m_NextBtn
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
    }
}
