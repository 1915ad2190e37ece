import QtQuick
import Quibix

// The notification centre: white cards, newest first. A card shows its title, date and unread
// dot; opened, its body, picture and action button. Pulling the list down reloads it.
PanelFrame {
    id: root
    required property UINotificationPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn; rightButton: root.panel.m_ReadAllBtn }
    EmptyList {
        objectName: root.panel.m_EmptyText.objectName
        anchors.centerIn: parent
        text: root.panel.m_EmptyText.visible ? root.panel.m_EmptyText.text : ""
        visible: text !== ""
    }
    Flickable {
        id: flick
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: list.height + Theme.s24
        clip: true
        onMovementStarted: root.panel.m_PullRefresh.OnBeginDrag()
        onMovementEnded: root.panel.m_PullRefresh.OnEndDrag()
        onContentYChanged: root.panel.m_PullRefresh.OnValueChanged(contentY)
        Column {
            id: list
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s8
            Repeater {
                model: root.panel.rows
                NotificationCard {}
            }
        }
    }
}
