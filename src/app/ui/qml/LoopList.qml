import QtQuick
import Quibix

// A recycling list: rows coming into view take a cell from the adapter and give it back when
// they leave, so scrolling costs the same for 50 rows or 5,000. Pulling beyond the top asks
// for a refresh and holds the list open with a loading icon until the screen is done.
ListView {
    id: view
    required property UILoopScrollRect adapter  // may arrive a moment after the list is made
    /// The layout of one cell; it gets the cell's state in its `cell` property.
    property Component cellLayout
    /// The width of a cell in a horizontal list; a vertical list's cells fill its width.
    property real cellWidth: 0
    readonly property PullRefreshControl pull: adapter ? adapter.pullRefresh : null
    model: adapter ? adapter.model : null
    reuseItems: true
    clip: true
    spacing: Theme.s8
    boundsBehavior: pull ? Flickable.DragOverBounds : Flickable.StopAtBounds
    topMargin: pull && pull.holding ? pull.pullDistance : 0
    onContentYChanged: if (pull) pull.OnValueChanged(contentY + topMargin)
    onDraggingChanged: if (pull) { if (dragging) pull.OnBeginDrag(); else pull.OnEndDrag() }
    Component.onCompleted: if (pull) pull.OnValueChanged(contentY + topMargin)
    readonly property bool holding: pull !== null && pull.holding
    onHoldingChanged: if (!holding && !dragging) returnToBounds()

    delegate: Loader {
        id: host
        required property int index
        property QtObject cellObject: null
        width: view.orientation === ListView.Horizontal ? view.cellWidth : ListView.view ? ListView.view.width : 0
        sourceComponent: view.cellLayout
        Component.onCompleted: cellObject = view.adapter.acquire(index)
        Component.onDestruction: if (view.adapter) view.adapter.release(cellObject)
        ListView.onPooled: { view.adapter.release(cellObject); cellObject = null }
        ListView.onReused: cellObject = view.adapter.acquire(index)
        onLoaded: item.cell = Qt.binding(() => host.cellObject)
    }

    Item {
        objectName: "pullRefreshIcon"
        visible: view.pull !== null && view.pull.loadingIconShown
        parent: view
        width: view.width
        height: view.pull ? view.pull.pullDistance : 0
        Spinner { anchors.centerIn: parent; running: parent.visible }
    }
}
