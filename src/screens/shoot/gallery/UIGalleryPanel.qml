import QtQuick
import Quibix

// The gallery: Video and Photo tabs over a pager of two thumbnail grids, newest first; a page
// without media says how to make some.
PanelFrame {
    id: root
    required property UIGalleryPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    TabTrack {
        id: tabs
        anchors.top: bar.bottom
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        tabs: [root.panel.m_VideoTab, root.panel.m_PhotoTab]
        offColour: Theme.tabOff
    }
    PagerView {
        objectName: "pager"
        pager: root.panel.pager
        anchors.top: tabs.bottom
        anchors.topMargin: Theme.s12
        anchors.bottom: parent.bottom
        width: parent.width
        pageLayout: Component {
            Item {
                id: holder
                property var page: null
                readonly property var cells: !page ? [] : page.key === "Video" ? root.panel.videoCells : root.panel.photoCells
                EmptyList {
                    anchors.centerIn: parent
                    visible: text !== ""
                    text: holder.page ? holder.page.backgroundText : ""
                }
                GridView {
                    objectName: holder.page ? "page-" + holder.page.key : ""
                    anchors.fill: parent
                    anchors.leftMargin: Theme.margin - 3
                    anchors.rightMargin: Theme.margin - 3
                    clip: true
                    cellWidth: width / 3
                    cellHeight: cellWidth * 1.4
                    model: holder.cells
                    delegate: Item {
                        id: cell
                        required property UIGalleryContent modelData
                        objectName: "media_" + modelData.objectName
                        width: GridView.view.cellWidth; height: GridView.view.cellHeight
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 3
                            radius: Theme.radiusTile
                            color: Theme.cell
                            clip: true
                            Picture { control: cell.modelData.m_Thumbnail; anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
                            Image {
                                visible: cell.modelData.isVideo
                                anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: 8
                                source: Theme.icon("play-circle-fill", "white")
                                width: 24; height: 24; sourceSize: Qt.size(48, 48)
                            }
                        }
                        TapHandler { onTapped: cell.modelData.m_Btn.click() }
                    }
                }
            }
        }
    }
}
