import QtQuick
import Quibix

// The character and motion pickers: tab chips in a row with the favourite heart at their end,
// and the open tab's cells three across, each a picture with its name; the one on the stage
// has an orange ring and a check, a locked one a padlock in its corner. The sheet is as tall as
// its fullest page, up to its share of the screen, beyond which the page scrolls.
PickerSheet {
    id: root
    required property UIStagePicker panel
    base: panel
    readonly property real cellHeight: (width - 2 * Theme.margin) / root.panel.columns + 28
    sheetHeight: parent ? Math.min(parent.height * root.panel.mostShare,
                                   headerHeight + Theme.tabHeight + Theme.s12 + root.panel.pageRows * cellHeight + Theme.s16) : 460
    onSheetHeightChanged: if (parent) root.panel.fitSheet(sheetHeight / parent.height)

    ListView {
        id: tabs
        width: parent.width - (heart.visible ? heart.width + Theme.s8 : 0)
        height: Theme.tabHeight
        orientation: ListView.Horizontal
        spacing: Theme.s8
        clip: true
        model: root.panel.tabs
        delegate: StoreTagChip { required property var modelData; tag: modelData }
    }
    // A chip that the row cuts fades out before the heart instead of ending on a hard edge.
    Rectangle {
        visible: tabs.contentX + tabs.width < tabs.contentWidth - 1
        anchors.right: tabs.right
        width: Theme.s24; height: tabs.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0) }
            GradientStop { position: 1; color: Theme.card }
        }
    }
    Rectangle {
        id: heart
        objectName: root.panel.m_FavoriteToggle.objectName
        visible: root.panel.m_FavoriteToggle.visible
        anchors.right: parent.right
        width: Theme.tabHeight; height: Theme.tabHeight; radius: height / 2
        color: root.panel.m_FavoriteToggle.checked ? Theme.peach : Theme.control
        Accessible.role: Accessible.CheckBox
        Accessible.checked: root.panel.m_FavoriteToggle.checked
        Image {
            anchors.centerIn: parent
            source: Theme.icon(root.panel.m_FavoriteToggle.checked ? "heart-fill" : "heart", root.panel.m_FavoriteToggle.checked ? Theme.orangeBottom : Theme.ink)
            width: 18; height: 18; sourceSize: Qt.size(36, 36)
        }
        TapHandler { onTapped: root.panel.m_FavoriteToggle.toggle() }
    }
    AppText {
        objectName: "m_EmptyText"
        visible: text !== ""
        text: root.panel.emptyText
        anchors.top: tabs.bottom; anchors.topMargin: Theme.s24
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.muted
    }
    GridView {
        id: grid
        anchors.top: tabs.bottom; anchors.topMargin: Theme.s12
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        cellWidth: width / root.panel.columns
        cellHeight: root.cellHeight
        model: root.panel.cells
        delegate: Item {
            id: cellItem
            required property var modelData
            readonly property bool chosen: modelData.m_CheckmarkGO.visible
            readonly property bool locked: modelData.m_IconLocked.visible
            objectName: "cell_" + modelData.objectName
            width: grid.cellWidth; height: grid.cellHeight
            ChoiceTile {
                id: tile
                x: Theme.gridGap / 2; y: Theme.gridGap / 2
                width: parent.width - Theme.gridGap; height: width
                chosen: cellItem.chosen
                ring: !cellItem.locked
                locked: cellItem.locked
                clip: true
                Picture { control: cellItem.modelData.m_Thumbnail; anchors.fill: parent; anchors.margins: 3 }
                Spinner { anchors.centerIn: parent; visible: cellItem.modelData.m_IconDownloading.visible; running: visible }
                Rectangle {
                    visible: cellItem.modelData.m_IconNew.visible
                    anchors.left: parent.left; anchors.top: parent.top; anchors.margins: 6
                    width: 28; height: 20; radius: 10; color: Theme.dotRed
                    Image { anchors.centerIn: parent; source: Theme.icon("stars", "white"); width: 14; height: 14; sourceSize: Qt.size(28, 28) }
                }
            }
            AppText {
                control: cellItem.modelData.m_Label
                role: "caption"
                anchors.top: tile.bottom; anchors.topMargin: 4
                width: parent.width; horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight; wrapMode: Text.NoWrap
                color: cellItem.chosen ? Theme.orangeText : Theme.ink
            }
            TapHandler { onTapped: if (cellItem.modelData.m_Toggle.interactable) cellItem.modelData.m_Toggle.toggle() }
        }
    }
}
