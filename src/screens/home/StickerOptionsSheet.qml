import QtQuick
import Quibix

// The sticker options over the home screen: design LINE or GIF stickers freely, or browse the
// themed store of either. A tap beside the card closes it.
Item {
    id: root
    required property UIMainPanel panel
    objectName: panel.m_StickerOpsionsObj.objectName
    anchors.fill: parent
    visible: panel.m_StickerOpsionsObj.visible

    component Option: Rectangle {
        id: option
        required property ButtonState control
        required property string iconName
        required property color tint
        property bool marked: false
        objectName: control.objectName
        width: parent.width
        height: 68
        radius: Theme.radiusTile
        color: Theme.cell
        Accessible.role: Accessible.Button
        Accessible.name: control.text
        Rectangle {
            id: badge
            x: Theme.s12
            anchors.verticalCenter: parent.verticalCenter
            width: 44; height: 44; radius: Theme.radiusTile
            color: option.tint
            Image {
                anchors.centerIn: parent
                source: Theme.icon(option.iconName, Theme.ink)
                width: 24; height: 24; sourceSize: Qt.size(48, 48)
            }
            RedDot { visible: option.marked; x: parent.width - 7; y: -3 }
        }
        Text {
            anchors.left: badge.right
            anchors.leftMargin: Theme.s12
            anchors.right: parent.right
            anchors.rightMargin: Theme.s12
            anchors.verticalCenter: parent.verticalCenter
            text: option.control.text
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily; font.pixelSize: Theme.body; font.bold: true
            color: Theme.ink
        }
        TapHandler { onTapped: option.control.click() }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent; onClicked: root.panel.m_StickerOptionsCloseBtn.click() }
    }
    Rectangle {
        width: parent.width
        height: body.implicitHeight + 48
        y: parent.height - height + radius
        radius: Theme.radiusSheet
        color: Theme.card
        MouseArea { anchors.fill: parent } // keeps taps on the sheet
        RoundButton {
            control: root.panel.m_StickerOptionsCloseBtn
            anchors.right: parent.right
            anchors.rightMargin: Theme.s12
            y: Theme.s12
            z: 1
        }
        Column {
            id: body
            x: Theme.s24
            y: Theme.s12
            width: parent.width - 2 * Theme.s24
            spacing: Theme.s12
            Rectangle { width: 36; height: 5; radius: 3; color: Theme.handle; anchors.horizontalCenter: parent.horizontalCenter }
            AppText { control: root.panel.m_StickerOpsionsObj; role: "heading"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
            Option { control: root.panel.m_StickerLineMakerBtn; iconName: "chat-square-heart-fill"; tint: Theme.peach }
            Option {
                control: root.panel.m_StickerGifMakerBtn
                iconName: "film"
                tint: Theme.mint
                marked: root.panel.m_StickerOpsionsRedPoint.visible
            }
            Option { control: root.panel.m_StickerIpLineBtn; iconName: "shop"; tint: Theme.rose }
            Option { control: root.panel.m_StickerIpGifBtn; iconName: "stars"; tint: Theme.peach }
        }
    }
}
