import QtQuick
import Quibix

// A card's preview without actions, with its name underneath.
Column {
    id: root
    required property UIAICardContent card
    required property LabelState name
    spacing: Theme.s8
    Rectangle {
        width: root.width
        height: width
        radius: Theme.radiusCard
        color: Theme.peach
        clip: true
        Picture {
            control: root.card.m_Animator
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
        }
        Spinner {
            anchors.centerIn: parent
            visible: root.card.m_IconDownloading.visible
        }
    }
    AppText { control: root.name; role: "title"; width: root.width; horizontalAlignment: Text.AlignHCenter }
}
