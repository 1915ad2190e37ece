import QtQuick
import Quibix

// Every sticker of the set as the preview drew it, three across under the cover.
Item {
    id: root
    required property UIIPStoreStickerContent sheet
    anchors.fill: parent
    visible: sheet.shown
    enabled: sheet.interactable

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent; onClicked: root.sheet.m_ExitBtn.click() }
    }
    Rectangle {
        width: parent.width
        height: Math.min(parent.height - 80, body.implicitHeight + 48)
        y: parent.height - height + root.sheet.contentY + radius
        radius: Theme.radiusSheet
        color: Theme.card
        MouseArea { anchors.fill: parent }
        RoundButton { control: root.sheet.m_ExitBtn; iconName: "x-lg"; anchors.right: parent.right; anchors.top: parent.top; anchors.margins: Theme.s12; z: 2 }
        Flickable {
            anchors.fill: parent
            contentHeight: body.implicitHeight + 48
            clip: true
            Column {
                id: body
                x: Theme.s24
                y: Theme.s12
                width: parent.width - 2 * Theme.s24
                spacing: Theme.s12
                Rectangle { width: 36; height: 5; radius: 3; color: Theme.handle; anchors.horizontalCenter: parent.horizontalCenter }
                AppText { control: root.sheet.m_Title; role: "heading"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
                Rectangle {
                    width: 140; height: 140; radius: Theme.radiusTile
                    color: Theme.cell
                    anchors.horizontalCenter: parent.horizontalCenter
                    Picture { control: root.sheet.m_CoverStickerImage; anchors.fill: parent; anchors.margins: Theme.s8 }
                }
                StickerGrid {
                    id: grid
                    width: parent.width
                    Repeater {
                        model: root.sheet.cells
                        StoreStickerTile { required property var modelData; cell: modelData; width: grid.side; height: grid.side }
                    }
                }
            }
        }
    }
}
