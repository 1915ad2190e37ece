import QtQuick
import Quibix

// One package: a tile in the package's colour with its size, then its title, what is left or
// the free countdown, its price, and the tags of a free or unfinished set. The whole card is
// the button.
Item {
    id: root
    required property UIStickerOptionButton option
    readonly property UIButtons button: option.m_Button
    objectName: option.name
    visible: option.shown
    width: parent ? parent.width : 0
    height: 96
    opacity: button.interactable ? 1 : 0.6
    Accessible.role: Accessible.Button
    Accessible.name: option.m_Title.text

    Rectangle { width: parent.width; height: parent.height; y: 2; radius: Theme.radiusCard; color: Theme.shadow }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusCard
        color: Theme.card
        Rectangle {
            id: tile
            x: Theme.s12
            anchors.verticalCenter: parent.verticalCenter
            width: 72; height: 72; radius: Theme.radiusTile
            color: root.button.backgroundColor.startsWith("#") ? root.button.backgroundColor : Theme.peach
            AppText { control: root.option.m_Credit; role: "hero"; anchors.centerIn: parent; wrapMode: Text.NoWrap }
        }
        Column {
            anchors.left: tile.right
            anchors.leftMargin: Theme.s12
            anchors.right: price.left
            anchors.rightMargin: Theme.s8
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.s4
            Row {
                width: parent.width
                spacing: Theme.s8
                AppText { id: title; control: root.option.m_Title; role: "title"; wrapMode: Text.NoWrap; elide: Text.ElideRight; width: Math.min(implicitWidth, parent.width - tags.width - Theme.s8) }
                Row {
                    id: tags
                    spacing: Theme.s4
                    anchors.verticalCenter: title.verticalCenter
                    // The tag's colour rings it: no text reads on the pure red at the badge's size,
                    // so its word stands on the card in the text colour of the ring's kind.
                    Rectangle {
                        id: freeTag
                        objectName: root.option.name + "_free"
                        readonly property color mark: root.option.freeTagColor !== "" ? root.option.freeTagColor : Theme.dotRed
                        visible: root.option.m_FreeTag.visible
                        height: 22; width: freeText.implicitWidth + Theme.s16; radius: 11
                        color: Theme.card
                        border.width: 2
                        border.color: mark
                        AppText { id: freeText; control: root.option.m_FreeTagText; role: "badge"; color: freeTag.mark.hsvSaturation > 0.5 ? Theme.danger : Theme.muted; anchors.centerIn: parent; wrapMode: Text.NoWrap }
                    }
                    Rectangle {
                        objectName: root.option.name + "_inProgress"
                        visible: root.option.m_HasTempOrderTag.visible
                        height: 22; width: tempText.implicitWidth + Theme.s16; radius: 11
                        color: Theme.purple
                        AppText { id: tempText; control: root.option.m_HasTempOrderText; role: "badge"; color: "white"; anchors.centerIn: parent; wrapMode: Text.NoWrap }
                    }
                }
            }
            AppText { control: root.option.m_Detail; width: parent.width; color: Theme.muted; font.pixelSize: root.option.detailSize; maximumLineCount: 2; elide: Text.ElideRight }
            AppText { control: root.option.m_Count; width: parent.width; role: "caption"; visible: text !== "" }
        }
        AppText {
            id: price
            control: root.option.m_Price
            anchors.right: parent.right
            anchors.rightMargin: Theme.s16
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.orangeText
            font.bold: true
            wrapMode: Text.NoWrap
        }
    }
    TapHandler { onTapped: root.button.click() }
}
