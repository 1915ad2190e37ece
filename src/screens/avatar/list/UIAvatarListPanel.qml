import QtQuick
import Quibix

PanelFrame {
    id: root
    required property UIAvatarListPanel panel
    base: panel

    component Row_: Rectangle {
        id: row
        required property UIAvatarListContent modelData
        objectName: modelData.objectName
        width: ListView.view ? ListView.view.width : 0
        height: 88
        radius: Theme.radiusTile
        color: row.modelData.greyed ? "#d8d8d8" : Theme.card
        Rectangle {
            id: pic
            x: Theme.s12
            anchors.verticalCenter: parent.verticalCenter
            width: 64; height: 64; radius: 32
            color: Theme.peach
            clip: true
            Picture { control: row.modelData.m_Thumbnail; anchors.fill: parent; fallbackArt: "mochi-wave"; sourceSize: Qt.size(128, 128) }
            Spinner { anchors.centerIn: parent; visible: row.modelData.m_IconDownloading.visible }
        }
        AppText {
            control: row.modelData.m_AuthText
            anchors.left: pic.right
            anchors.leftMargin: Theme.s16
            anchors.verticalCenter: parent.verticalCenter
            role: "title"
        }
        Image {
            anchors.right: parent.right
            anchors.rightMargin: Theme.s16
            anchors.verticalCenter: parent.verticalCenter
            source: Theme.icon("chevron-right", Theme.muted)
            width: 20; height: 20; sourceSize: Qt.size(40, 40)
        }
        TapHandler { onTapped: row.modelData.m_Button.click() }
    }

    TopBar {
        id: bar
        title: root.panel.m_PanelTitle.text
        leftButton: root.panel.m_CloseBtn
    }
    TabTrack {
        id: tabs
        anchors.top: bar.bottom
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        tabs: [root.panel.m_MetaTab, root.panel.m_VrcTab]
        offColour: Theme.tabOff
    }
    PagerView {
        anchors.top: tabs.bottom
        anchors.topMargin: Theme.s12
        anchors.bottom: parent.bottom
        width: parent.width
        pager: root.panel.m_HorizontalScrollSnap
        pageLayout: Item {
            id: pageItem
            property UINestedVerticalScroll page: null
            ListView {
                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.margin
                spacing: Theme.s12
                model: pageItem.page && pageItem.page.key === "Vrc" ? root.panel.vrcRows : root.panel.metaRows
                delegate: Row_ {}
            }
            EmptyList {
                anchors.centerIn: parent
                visible: text !== ""
                text: pageItem.page ? pageItem.page.backgroundText : ""
            }
        }
    }
}
