import QtQuick
import Quibix

// The LINE orders on four state tabs over a swipeable pager; each page lists its orders as white
// cards, or says why there are none. Pulling a page down lists them afresh.
PanelFrame {
    id: root
    required property UIStickerOrderPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    TagChipRow {
        id: tabs
        anchors.top: bar.bottom
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        tags: root.panel.tags
    }
    PagerView {
        pager: root.panel.m_HorizontalScroll
        anchors.top: tabs.bottom
        anchors.topMargin: Theme.s12
        anchors.bottom: parent.bottom
        width: parent.width
        pageLayout: Component {
            Item {
                id: page
                property QtObject page: null
                readonly property var rows: page.page ? root.panel.rows[page.page.key] || [] : []
                EmptyList {
                    objectName: page.page ? "empty_" + page.page.key : ""
                    z: 1 // over the list, whose pull still works beside it
                    visible: text !== ""
                    text: page.page ? page.page.backgroundText : ""
                    line: page.page ? page.page.backgroundLine : ""
                    failed: root.panel.m_RetryBtn.visible
                    button: failed ? root.panel.m_RetryBtn : root.panel.m_MakeBtn
                }
                Flickable {
                    id: list
                    anchors.fill: parent
                    contentHeight: column.height + Theme.s24
                    clip: true
                    boundsBehavior: Flickable.DragOverBounds
                    readonly property PullRefreshControl pull: page.page ? page.page.pullRefresh : null
                    topMargin: pull && pull.holding ? pull.pullDistance : 0
                    onContentYChanged: if (pull) pull.OnValueChanged(contentY + topMargin)
                    onDraggingChanged: if (pull) { if (dragging) pull.OnBeginDrag(); else pull.OnEndDrag() }
                    Column {
                        id: column
                        x: Theme.margin
                        width: parent.width - 2 * Theme.margin
                        spacing: Theme.s8
                        Repeater {
                            model: page.rows
                            OrderRow { required property var modelData; cell: modelData; width: column.width }
                        }
                    }
                    Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: -list.topMargin / 2 - height / 2; running: list.pull !== null && list.pull.loadingIconShown; visible: running }
                }
            }
        }
    }
}
