import QtQuick
import Quibix

// The featured pictures three across, tall like the screen; the one in use has an orange ring
// and a check.
PickerSheet {
    id: root
    required property UIBackgroundPanel panel
    base: panel
    stage: panel.stage
    // The scene being chosen stands behind the model above the sheet, as on the shooting screen.
    aboveSheet: [
        Loader {
            anchors.fill: parent
            active: root.panel.backdrop !== null
            sourceComponent: Component { FittedImage { picture: root.panel.backdrop } }
        },
        FloorRing { anchors.fill: parent; ring: root.panel.floorRing }
    ]

    GridView {
        id: grid
        anchors.fill: parent
        clip: true
        cellWidth: width / 3
        cellHeight: cellWidth * 1.5
        model: root.panel.cells
        delegate: Item {
            id: cellItem
            required property var modelData
            readonly property bool chosen: modelData.m_CheckmarkGO.visible
            objectName: "background_" + modelData.objectName
            width: grid.cellWidth; height: grid.cellHeight
            ChoiceTile {
                anchors.fill: parent; anchors.margins: Theme.gridGap / 2
                chosen: cellItem.chosen
                clip: true
                Picture { control: cellItem.modelData.m_Thumbnail; anchors.fill: parent; anchors.margins: 3 }
                Spinner { anchors.centerIn: parent; visible: cellItem.modelData.m_IconDownloading.visible }
                Image {
                    visible: cellItem.modelData.m_IconDownload.visible && !cellItem.modelData.m_IconDownloading.visible
                    anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: 6
                    source: Theme.icon("download", "white"); width: 18; height: 18; sourceSize: Qt.size(36, 36)
                }
            }
            TapHandler { onTapped: if (cellItem.modelData.m_Toggle.interactable) cellItem.modelData.m_Toggle.toggle() }
        }
    }
}
