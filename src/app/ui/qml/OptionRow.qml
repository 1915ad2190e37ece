import QtQuick
import Quibix

// One row of the option list: a 56 high row with an optional icon tile, the option, a muted sub
// text, and a tick or an empty ring. Headings (type 2) never react.
Item {
    id: root
    required property UIDropDownOptionButton row
    objectName: "option-" + row.m_Index
    height: Theme.rowHeight
    Accessible.role: Accessible.Button
    Accessible.name: row.m_Text.text

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusTile
        color: root.row.m_CheckIcon.visible ? Theme.peach : touch.pressed ? Theme.cell : "transparent"
    }
    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.s12
        spacing: Theme.s12
        Rectangle {
            visible: root.row.m_MainIcon.visible
            width: 36; height: 36; radius: Theme.radiusTile
            color: Theme.tint(root.row.m_Index)
            anchors.verticalCenter: parent.verticalCenter
            Picture { control: root.row.m_MainIcon; anchors.fill: parent; anchors.margins: 4 }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            AppText { control: root.row.m_Text; role: root.row.m_Type === 2 ? "caption" : "body"; color: root.row.m_Type === 2 ? Theme.muted : Theme.ink }
            AppText { control: root.row.m_SubText; role: "caption"; color: Theme.muted; visible: root.row.m_SubText.text !== "" }
        }
    }
    RoundButton {
        visible: root.row.m_Type === 3
        control: root.row.m_SettingButton
        iconName: "box-arrow-up-right"
        anchors.right: tick.left
        anchors.rightMargin: Theme.s8
        anchors.verticalCenter: parent.verticalCenter
        z: 1
    }
    Rectangle {
        id: tick
        visible: root.row.m_Type !== 2
        anchors.right: parent.right
        anchors.rightMargin: Theme.s12
        anchors.verticalCenter: parent.verticalCenter
        width: 26; height: 26; radius: 13
        color: root.row.m_CheckIcon.visible ? Theme.orangeBottom : "transparent"
        border.width: root.row.m_CheckIcon.visible ? 0 : 2
        border.color: Theme.handle
        Image {
            visible: root.row.m_CheckIcon.visible
            anchors.centerIn: parent
            source: Theme.icon("check-lg", Theme.ink)
            width: 16; height: 16
            sourceSize: Qt.size(32, 32)
        }
    }
    GestureArea {
        id: touch
        anchors.fill: parent
        dragEnabled: false
        enabled: root.row.m_Type !== 2
        onTapped: root.row.m_Button.click()
    }
}
