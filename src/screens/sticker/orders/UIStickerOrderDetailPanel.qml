import QtQuick
import Quibix

// One LINE order: a header card with the cover, the title, the number and the state's pill, the
// state's message, the stickers three across, and the order's actions at the foot.
PanelFrame {
    id: root
    required property UIStickerOrderDetailPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: actions.visible ? actions.top : parent.bottom
        width: parent.width
        contentHeight: content.height + Theme.s24
        clip: true
        Column {
            id: content
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s12
            Rectangle {
                width: parent.width
                height: 112
                radius: Theme.radiusCard
                color: Theme.card
                Rectangle {
                    id: cover
                    x: Theme.s12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 88; height: 88
                    radius: Theme.radiusTile
                    color: Theme.lilac
                    Picture { control: root.panel.m_StickerCoverThumbnail; anchors.fill: parent; anchors.margins: Theme.s4 }
                }
                Column {
                    anchors.left: cover.right
                    anchors.leftMargin: Theme.s12
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.s12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.s4
                    AppText { control: root.panel.m_Title; role: "title"; width: parent.width; wrapMode: Text.NoWrap; elide: Text.ElideRight }
                    AppText { control: root.panel.m_Id; role: "caption"; color: Theme.muted; width: parent.width }
                    Rectangle {
                        objectName: "m_State"
                        height: 26
                        width: stateRow.implicitWidth + Theme.s16
                        radius: height / 2
                        color: root.panel.stateTint === "white" ? Theme.control : Theme.color(root.panel.stateTint)
                        Row {
                            id: stateRow
                            anchors.centerIn: parent
                            spacing: Theme.s4
                            Image {
                                anchors.verticalCenter: parent.verticalCenter
                                source: Theme.icon(root.panel.stateChecked ? "patch-check-fill" : "hourglass-split",
                                                   root.panel.stateChecked ? "white" : Theme.ink)
                                width: 14; height: 14; sourceSize: Qt.size(28, 28)
                            }
                            AppText { control: root.panel.m_StateName; role: "caption"; font.bold: true; wrapMode: Text.NoWrap }
                        }
                    }
                }
            }
            AppText { control: root.panel.m_Message; width: parent.width; visible: text !== "" }
            StickerGrid {
                id: grid
                width: content.width
                Repeater {
                    model: root.panel.thumbnails
                    Rectangle {
                        id: tile
                        required property UIThumbnail modelData
                        objectName: modelData.objectName
                        width: grid.side; height: grid.side
                        radius: Theme.radiusTile
                        color: Theme.cell
                        Picture { control: tile.modelData.m_Thumbnail; anchors.fill: parent; anchors.margins: Theme.s4; sourceSize: Qt.size(256, 256) }
                    }
                }
            }
        }
    }
    Rectangle {
        id: actions
        visible: root.panel.m_ButtonRoot.visible
        anchors.bottom: parent.bottom
        width: parent.width
        height: 88
        color: Theme.card
        Row {
            anchors.centerIn: parent
            spacing: Theme.s12
            readonly property int shown: (root.panel.m_WhiteBtn.visible ? 1 : 0) + (root.panel.m_OrangeBtn.visible ? 1 : 0)
            readonly property real buttonWidth: shown > 1 ? (root.width - 2 * Theme.margin - spacing) / 2 : root.width - 2 * Theme.margin
            SecondaryButton { control: root.panel.m_WhiteBtn; width: parent.buttonWidth }
            PrimaryButton { control: root.panel.m_OrangeBtn; width: parent.buttonWidth }
        }
    }
}
