import QtQuick
import Quibix

// The GIF sheet: a search field over a grid of animated stickers; a tap places one.
PickerSheet {
    id: root
    required property UIGiphyPanel panel
    base: panel
    sheetHeight: parent ? parent.height * 0.6 : 520
    draggable: true
    onFrameDragged: dy => root.panel.OnFrameDrag(dy)
    onFrameReleased: root.panel.OnFrameDragEnd()

    Item {
        id: search
        width: parent.width
        height: Theme.fieldHeight
        InputField { control: root.panel.m_SearchInput; width: parent.width }
        Image {
            objectName: root.panel.m_ClearBtn.objectName
            visible: root.panel.m_ClearBtn.visible
            anchors.right: parent.right; anchors.rightMargin: Theme.s12
            anchors.verticalCenter: parent.verticalCenter
            source: Theme.icon(root.panel.m_ClearBtn.icon, Theme.muted)
            width: 20; height: 20; sourceSize: Qt.size(40, 40)
            TapHandler { onTapped: root.panel.m_ClearBtn.click() }
        }
    }
    GridView {
        id: grid
        anchors.top: search.bottom
        anchors.topMargin: Theme.s12
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        cellWidth: width / 3
        cellHeight: cellWidth
        model: root.panel.cells
        delegate: Item {
            id: cell
            required property UIGiphyContent modelData
            objectName: "gifcell_" + modelData.objectName
            visible: modelData.shown
            width: grid.cellWidth; height: grid.cellHeight
            Rectangle {
                anchors.fill: parent
                anchors.margins: 4
                radius: Theme.radiusTile
                color: Theme.cell
                AnimatedImage {
                    anchors.fill: parent
                    anchors.margins: 6
                    fillMode: Image.PreserveAspectFit
                    source: cell.modelData.gif
                    playing: root.panel.shown
                }
                Spinner { anchors.centerIn: parent; visible: cell.modelData.m_IconDownloading.visible; running: visible }
            }
            TapHandler { onTapped: cell.modelData.m_ContentBtn.click() }
        }
    }
}
