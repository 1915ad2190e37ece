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
            StickerOption { control: root.panel.m_StickerLineMakerBtn; iconName: "chat-square-heart-fill"; tint: Theme.peach }
            StickerOption {
                control: root.panel.m_StickerGifMakerBtn
                iconName: "film"
                tint: Theme.mint
                marked: root.panel.m_StickerOpsionsRedPoint.visible
            }
            StickerOption { control: root.panel.m_StickerIpLineBtn; iconName: "shop"; tint: Theme.rose }
            StickerOption { control: root.panel.m_StickerIpGifBtn; iconName: "stars"; tint: Theme.peach }
        }
    }
}
