import QtQuick
import Quibix

// Whether a LINE set may be found by search in the LINE store: two choices and a confirm button.
Item {
    id: root
    required property UISearchCondition sheet
    anchors.fill: parent
    visible: sheet.shown
    enabled: sheet.interactable

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent; onClicked: root.sheet.m_CloseBtn.click() }
    }
    Rectangle {
        width: parent.width
        height: body.implicitHeight + 48
        y: parent.height - height + root.sheet.contentY + radius
        radius: Theme.radiusSheet
        color: Theme.card
        MouseArea { anchors.fill: parent }
        Column {
            id: body
            x: Theme.s24
            y: Theme.s12
            width: parent.width - 2 * Theme.s24
            spacing: Theme.s12
            Rectangle { width: 36; height: 5; radius: 3; color: Theme.handle; anchors.horizontalCenter: parent.horizontalCenter }
            AppText { control: root.sheet.m_Title; role: "heading"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
            CheckRow { control: root.sheet.m_LineStoreToggle; width: parent.width }
            CheckRow { control: root.sheet.m_LineConnotSearchToggle; width: parent.width }
            Row {
                width: parent.width
                spacing: Theme.s12
                SecondaryButton { control: root.sheet.m_CloseBtn; width: (parent.width - Theme.s12) / 2 }
                PrimaryButton { control: root.sheet.m_ConfirmBtn; width: (parent.width - Theme.s12) / 2 }
            }
        }
    }
}
