import QtQuick
import Quibix

// A row of the store: a category with its strip of set tiles, a banner, or the entry to the
// personal sticker packages. The row's kind decides which block shows.
Item {
    id: root
    property var cell: null
    readonly property int kind: cell && cell.shown ? cell.kind : 0
    height: kind === 1 ? 44 + 132 + 72 : kind === 2 ? width / Math.max(0.1, cell.m_Banner.aspect) : kind === 3 ? 96 : 0
    visible: height > 0

    // category
    Item {
        visible: root.kind === 1
        anchors.fill: parent
        Item {
            id: titleRow
            objectName: root.kind === 1 ? "category_" + root.cell.categoryId : ""
            width: parent.width; height: 44
            Text {
                text: root.cell ? root.cell.m_Title.text : ""
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                font.family: Theme.fontFamily; font.pixelSize: Theme.title; font.bold: true
                color: Theme.ink
                width: parent.width - 40; elide: Text.ElideRight
            }
            Image {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                source: Theme.icon("chevron-right", Theme.orangeText)
                width: Theme.iconSize; height: Theme.iconSize; sourceSize: Qt.size(40, 40)
            }
            Accessible.role: Accessible.Button
            Accessible.name: root.cell ? root.cell.m_Title.text : ""
            TapHandler { onTapped: if (root.cell) root.cell.m_Title.click() }
        }
        LoopList {
            anchors.top: titleRow.bottom
            width: parent.width
            height: 132 + 72
            orientation: ListView.Horizontal
            spacing: Theme.cardGap
            cellWidth: 132
            adapter: root.cell ? root.cell.loopRect : null
            cellLayout: Component {
                Item {
                    id: tile
                    property var cell: null
                    objectName: cell ? "setTile_" + cell.setId : ""
                    height: 132 + 72
                    Rectangle {
                        id: tileCover
                        width: 132; height: 132; radius: Theme.radiusCard
                        color: Theme.tint(tile.cell ? tile.cell.m_Title.text.length : 0)
                        // The sticker keeps its own margin: it fills the tile, so its caption reads at this size.
                        Picture { control: tile.cell ? tile.cell.m_Thumbnail : null; anchors.fill: parent }
                    }
                    AppText { id: tileName; anchors.top: tileCover.bottom; anchors.topMargin: Theme.s4; control: tile.cell ? tile.cell.m_Title : null; role: "caption"; font.bold: true; width: 132; elide: Text.ElideRight; wrapMode: Text.NoWrap }
                    AppText { id: tilePrice; anchors.top: tileName.bottom; control: tile.cell ? tile.cell.m_Price : null; role: "caption"; font.bold: true; width: 132; elide: Text.ElideRight; wrapMode: Text.NoWrap }
                    AppText { anchors.top: tilePrice.bottom; control: tile.cell ? tile.cell.m_Count : null; role: "caption"; color: Theme.muted; width: 132; elide: Text.ElideRight; wrapMode: Text.NoWrap }
                    TapHandler { onTapped: if (tile.cell) tile.cell.m_ContentBtn.click() }
                }
            }
        }
    }
    // banner
    Rectangle {
        visible: root.kind === 2
        objectName: root.kind === 2 ? "storeBanner" : ""
        anchors.fill: parent
        radius: Theme.radiusCard
        color: Theme.lilac
        clip: true
        Picture { control: root.cell ? root.cell.m_Banner.m_Picture : null; anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
        RoundedCorners { anchors.fill: parent; radius: parent.radius }
        TapHandler { onTapped: if (root.cell) root.cell.m_BannerBtn.click() }
    }
    // entry to the personal packages
    Rectangle {
        visible: root.kind === 3
        anchors.fill: parent
        anchors.topMargin: Theme.s8
        anchors.bottomMargin: Theme.s8
        radius: Theme.radiusCard
        clip: true
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.purpleTop }
            GradientStop { position: 1; color: Theme.purpleBottom }
        }
        // Mochi pointing fills its square art from 12 % to the foot and from 23 % to 68 % across:
        // drawn a quarter larger than the card, it stands from the card's top to its lower edge,
        // which cuts its feet, just clear of the button.
        Picture {
            id: mochi
            control: root.cell ? root.cell.m_PersonalEntryImg : null
            anchors.right: go.left; anchors.rightMargin: Theme.s8 - width * 0.32
            anchors.bottom: parent.bottom; anchors.bottomMargin: -width * 0.14
            width: parent.height * 1.25; height: width
        }
        AppText {
            x: Theme.s16
            anchors.verticalCenter: parent.verticalCenter
            width: mochi.x + mochi.width * 0.23 - Theme.s8 - x
            control: root.cell ? root.cell.m_PersonalEntryTitle : null
            role: "title"
            color: "white"
        }
        Loader {
            id: go
            active: root.cell !== null
            anchors.right: parent.right; anchors.rightMargin: Theme.s12
            anchors.verticalCenter: parent.verticalCenter
            width: 88; height: 44
            sourceComponent: AppButton { control: root.cell.m_PersonalEntryBtn; styleOverride: 0; width: 88; height: 44 }
        }
        Rectangle {
            visible: root.cell !== null && root.cell.m_PersonalEntryRedPoint.visible
            width: 10; height: 10; radius: 5; color: Theme.dotRed
            anchors.right: go.right; anchors.top: go.top
        }
    }
}
