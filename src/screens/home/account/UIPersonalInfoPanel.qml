import QtQuick
import Quibix

// The profile card: the round photo with its change button, then the name and the UID with
// their counters, errors and the UID's note; the save button at the bottom.
PanelFrame {
    id: root
    required property UIPersonalInfoPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: save.top
        anchors.bottomMargin: Theme.s12
        width: parent.width
        contentHeight: card.height + Theme.s24
        clip: true
        Rectangle {
            id: card
            y: Theme.s8
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            height: body.height + 2 * Theme.s24
            radius: Theme.radiusCard
            color: Theme.card
            Column {
                id: body
                x: Theme.s16
                y: Theme.s24
                width: parent.width - 2 * Theme.s16
                spacing: Theme.s16
                Item {
                    width: parent.width
                    height: 128
                    Rectangle {
                        id: photo
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 112; height: 112; radius: 56
                        color: Theme.peach
                        clip: true
                        Picture { control: root.panel.m_PhotoThumbnail; anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
                    }
                    RoundButton {
                        control: root.panel.m_ChoosePhoto
                        anchors.right: photo.right
                        anchors.bottom: photo.bottom
                        anchors.rightMargin: -4
                    }
                }
                InputField { control: root.panel.m_NameInput; width: parent.width; counter: root.panel.m_NameTextCount.text }
                AppText { control: root.panel.m_NameErrorMessage; role: "caption"; width: parent.width; color: Theme.danger; visible: text !== "" }
                InputField {
                    control: root.panel.m_IdInput
                    width: parent.width
                    counter: root.panel.m_IdTextCount.text
                    opacity: root.panel.m_IdInput.interactable ? 1 : 0.6
                }
                AppText { control: root.panel.m_IdErrorMessage; role: "caption"; width: parent.width; color: Theme.danger; visible: text !== "" }
                AppText { control: root.panel.m_IdHint; role: "caption"; width: parent.width; color: Theme.muted }
            }
        }
    }
    PrimaryButton {
        id: save
        control: root.panel.m_SaveButton
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24
        opacity: root.panel.m_SaveButton.interactable ? 1 : 0.45
    }
}
