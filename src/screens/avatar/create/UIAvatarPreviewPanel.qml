import QtQuick
import Quibix

PanelFrame {
    id: root
    required property UIAvatarPreviewPanel panel
    base: panel

    component GenderChoice: Rectangle {
        id: g
        required property ButtonState control
        required property string iconName
        objectName: control.objectName
        width: 132; height: 132; radius: Theme.radiusTile
        color: control.selected ? Theme.peach : Theme.cell
        border.width: control.selected ? 2 : 0
        border.color: Theme.orangeBottom
        Column {
            anchors.centerIn: parent
            spacing: Theme.s8
            Image { anchors.horizontalCenter: parent.horizontalCenter; source: Theme.icon(g.iconName, Theme.ink); width: 48; height: 48; sourceSize: Qt.size(96, 96) }
            Text { textFormat: Text.PlainText; anchors.horizontalCenter: parent.horizontalCenter; text: g.control.text; font.family: Theme.fontFamily; font.pixelSize: Theme.title; font.bold: true; color: Theme.ink }
        }
        TapHandler { onTapped: g.control.click() }
    }

    TopBar {
        id: bar
        title: root.panel.m_PanelTitle.text
        leftButton: root.panel.exitBtn
    }
    Column {
        anchors.top: bar.bottom
        anchors.topMargin: Theme.s24
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s24
        Rectangle {
            width: 220; height: 220; radius: 110
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.peach
            Image {
                anchors.centerIn: parent
                source: Theme.art("mochi-wave")
                width: 170; height: 170; sourceSize: Qt.size(340, 340)
                fillMode: Image.PreserveAspectFit
            }
        }
        AppText { control: root.panel.m_Heading; role: "heading"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        AppText { control: root.panel.m_Intro; width: parent.width; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
    }
    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s12
        PrimaryButton { control: root.panel.createNewAvatarBtn; width: parent.width }
        AppText {
            control: root.panel.m_HyperText
            width: parent.width
            color: Theme.muted
            role: "caption"
            horizontalAlignment: Text.AlignHCenter
            onLinkActivated: link => root.panel.m_HyperText.OnPointerClick(link)
        }
    }

    BottomSheet {
        sheet: root.panel.agreePanel
        closeControl: root.panel.agreePanel.m_CloseBtn
        AppText { control: root.panel.agreePanel.m_Title; role: "heading"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        CheckRow { control: root.panel.agreePanel.useSelfPhotoToggle; width: parent.width }
        CheckRow { control: root.panel.agreePanel.agreeTermsToggle; width: parent.width }
        PrimaryButton { control: root.panel.agreePanel.confirmBtn; width: parent.width }
    }
    BottomSheet {
        sheet: root.panel.selectGenderPanel
        closeControl: root.panel.selectGenderPanel.m_CloseBtn
        AppText { control: root.panel.selectGenderPanel.m_Title; role: "heading"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.s16
            GenderChoice { control: root.panel.selectGenderPanel.maleBtn; iconName: "gender-male" }
            GenderChoice { control: root.panel.selectGenderPanel.femaleBtn; iconName: "gender-female" }
        }
        PrimaryButton { control: root.panel.selectGenderPanel.confirmBtn; width: parent.width }
        PrimaryButton { control: root.panel.selectGenderPanel.BlockBtn; width: parent.width; opacity: 0.5 }
    }
}
