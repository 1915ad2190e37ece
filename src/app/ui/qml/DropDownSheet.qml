import QtQuick
import Quibix

// The shared option list: a bottom sheet with a title and one row per option; the current
// choice carries an orange tick.
Item {
    id: root
    required property UIDropDownOptionList list
    anchors.fill: parent
    visible: list.shown
    enabled: list.interactable

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: root.list.backgroundShown ? 1 : 0.6
        MouseArea { anchors.fill: parent }
    }
    Rectangle {
        id: sheet
        objectName: "UIDropDownOptionList"
        width: parent.width
        height: (root.list.sheetHeight > 0 ? root.list.sheetHeight : parent.height - root.list.topGap) + radius
        y: parent.height - height + radius + root.list.contentY
        radius: Theme.radiusSheet
        color: Theme.card
        Rectangle { width: 36; height: 5; radius: 3; color: Theme.handle; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.s12 }
        AppText {
            id: title
            control: root.list.m_Title
            role: "title"
            y: Theme.s24 + Theme.s4
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            horizontalAlignment: Text.AlignHCenter
        }
        RoundButton {
            control: root.list.m_CloseBtn
            iconName: "x-lg"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.s12
        }
        AppText {
            control: root.list.m_NullTip
            color: Theme.muted
            anchors.top: title.bottom
            anchors.topMargin: Theme.s24
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
        }
        Flickable {
            anchors.top: title.bottom
            anchors.topMargin: Theme.s16
            anchors.bottom: parent.bottom
            anchors.bottomMargin: sheet.radius + Theme.s16
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            contentHeight: rows.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: rows
                width: parent.width
                Repeater {
                    model: root.list.rows
                    OptionRow {
                        required property UIDropDownOptionButton modelData
                        row: modelData
                        width: rows.width
                    }
                }
            }
        }
    }
}
