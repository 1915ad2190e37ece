import QtQuick
import Quibix

// The GIF stickers: two tabs, every sticker three across or the orders as cards, the tip button in
// the top bar and the save bar at the foot. Pulling either list down lists them afresh.
PanelFrame {
    id: root
    required property UIStickerOrderGifPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn; rightButton: root.panel.m_TipBtn }
    TagChipRow {
        id: tabs
        anchors.top: bar.bottom
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        tags: root.panel.tags
    }
    Flickable {
        id: list
        objectName: "gifList"
        anchors.top: tabs.bottom
        anchors.topMargin: Theme.s12
        anchors.bottom: foot.visible ? foot.top : parent.bottom
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        contentHeight: (grid.visible ? grid.height : orders.height) + Theme.s24
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        readonly property PullRefreshControl pull: root.panel.m_PullRefresh
        topMargin: pull.holding ? pull.pullDistance : 0
        onContentYChanged: pull.OnValueChanged(contentY + topMargin)
        onDraggingChanged: if (dragging) pull.OnBeginDrag(); else pull.OnEndDrag()
        Component.onCompleted: pull.OnValueChanged(contentY + topMargin)
        StickerGrid {
            id: grid
            objectName: "m_StickerPage"
            visible: root.panel.m_StickerPage.visible
            width: list.width
            Repeater {
                model: root.panel.stickerCells
                GifStickerTile { required property var modelData; cell: modelData; width: grid.side; height: grid.side }
            }
        }
        Column {
            id: orders
            objectName: "m_OrderScrollPage"
            visible: root.panel.m_OrderScrollPage.visible
            width: list.width
            spacing: Theme.s8
            Repeater {
                model: root.panel.orderRows
                OrderRow { required property var modelData; cell: modelData; width: orders.width }
            }
        }
        Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: -list.topMargin / 2 - height / 2; running: list.pull.loadingIconShown; visible: running }
    }
    EmptyList {
        objectName: root.panel.m_EmptyText.objectName
        anchors.centerIn: list
        visible: root.panel.m_EmptyText.visible
        text: root.panel.m_EmptyText.text
        line: root.panel.m_EmptyLine.text
        failed: root.panel.m_RetryBtn.visible
        button: failed ? root.panel.m_RetryBtn : root.panel.m_MakeBtn
    }
    GifSaveBar {
        id: foot
        // Nothing to save while the list is empty: its own button leads on instead.
        visible: root.panel.m_StickerPage.visible && !root.panel.m_EmptyText.visible
        anchors.bottom: parent.bottom
        width: parent.width
        hint: root.panel.m_GenerateText
        button: root.panel.m_GenerateGifsBtn
        cells: root.panel.stickerCells
    }
}
