import QtQuick
import Quibix

// One notice: a tap on its head opens or closes it.
Rectangle {
    id: card
    required property UINotificationContent modelData
    objectName: "notice_" + modelData.objectName
    width: parent ? parent.width : 0
    height: content.height + 2 * Theme.s16
    radius: Theme.radiusCard
    color: Theme.card
    Column {
        id: content
        x: Theme.s16
        y: Theme.s16
        width: parent.width - 2 * Theme.s16
        spacing: Theme.s8
        Item {
            objectName: card.objectName + "_head"
            width: parent.width
            height: Math.max(titleText.height, 24)
            Accessible.role: Accessible.Button
            Accessible.name: titleText.text
            Rectangle {
                id: dot
                visible: card.modelData.m_IconRedDot.visible
                width: 8; height: 8; radius: 4
                color: Theme.dotRed
                anchors.verticalCenter: titleText.verticalCenter
            }
            AppText {
                id: titleText
                control: card.modelData.m_Title
                role: "title"
                x: dot.visible ? Theme.s16 : 0
                width: parent.width - x - arrow.width - Theme.s8
            }
            Image {
                id: arrow
                anchors.right: parent.right
                anchors.verticalCenter: titleText.verticalCenter
                source: Theme.icon("chevron-down", Theme.muted)
                width: 18; height: 18; sourceSize: Qt.size(36, 36)
                rotation: card.modelData.arrowRotation
            }
            TapHandler { onTapped: card.modelData.m_Toggle.toggle() }
        }
        AppText { control: card.modelData.m_Date; role: "caption"; color: Theme.muted }
        Column {
            visible: card.modelData.m_CollapsibleDetail.visible
            width: parent.width
            spacing: Theme.s12
            AppText { control: card.modelData.m_Body; width: parent.width }
            Picture {
                control: card.modelData.m_Thumbnail
                visible: card.modelData.m_Image.visible
                width: parent.width
                height: card.modelData.imageRatio > 0 ? width / card.modelData.imageRatio : width / 2
            }
            Item {
                objectName: card.objectName + "_action"
                visible: card.modelData.m_ActionButton.visible
                width: parent.width
                height: action.height
                SecondaryButton { id: action; control: card.modelData.m_ActionButton; width: parent.width }
            }
        }
    }
}
