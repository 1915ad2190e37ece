import QtQuick
import Quibix

// The purchases: one white row each with its channel's tile, the title and day, and the price.
PanelFrame {
    id: root
    required property UITransactionListPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    Flickable {
        id: list
        objectName: "transactionList"
        anchors.top: bar.bottom
        anchors.topMargin: Theme.s8
        anchors.bottom: parent.bottom
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        contentHeight: rows.implicitHeight
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        readonly property PullRefreshControl pull: root.panel.m_PullRefresh
        topMargin: pull.holding ? pull.pullDistance : 0
        onContentYChanged: pull.OnValueChanged(contentY + topMargin)
        onDraggingChanged: if (dragging) pull.OnBeginDrag(); else pull.OnEndDrag()
        Component.onCompleted: pull.OnValueChanged(contentY + topMargin)
        Connections {
            target: root.panel
            function onScrollToTop() { list.contentY = -list.topMargin }
        }
        Column {
            id: rows
            width: parent.width
            spacing: Theme.s8
            Repeater {
                model: root.panel.transactionRows
                Rectangle {
                    id: row
                    required property UITransactionContent modelData
                    width: rows.width
                    height: 72
                    radius: Theme.radiusCard
                    color: Theme.card
                    Rectangle {
                        id: tile
                        x: Theme.s12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 44; height: 44; radius: Theme.radiusTile
                        color: Theme.tint(row.modelData.icon.length)
                        Image {
                            anchors.centerIn: parent
                            source: Theme.icon(row.modelData.icon, Theme.ink)
                            width: 22; height: 22; sourceSize: Qt.size(44, 44)
                        }
                    }
                    Column {
                        anchors.left: tile.right
                        anchors.leftMargin: Theme.s12
                        anchors.right: price.left
                        anchors.rightMargin: Theme.s8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        AppText { control: row.modelData.m_Title; font.bold: true; width: parent.width; elide: Text.ElideRight; wrapMode: Text.NoWrap }
                        AppText { control: row.modelData.m_Date; role: "caption"; color: Theme.muted }
                    }
                    AppText {
                        id: price
                        control: row.modelData.m_Price
                        role: "title"
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.s16
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
        Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: -list.topMargin / 2 - height / 2; running: list.pull.loadingIconShown; visible: running }
    }
    EmptyList {
        objectName: root.panel.m_NoRecent.objectName
        anchors.centerIn: list
        visible: root.panel.m_NoRecent.visible
        text: root.panel.m_NoRecent.text
    }
}
