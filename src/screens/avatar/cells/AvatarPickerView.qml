import QtQuick
import Quibix

// An avatar sheet: a bottom sheet with the avatars three across, covered ones greyed, a cancel
// button and, when the sheet confirms, a confirm button.
Item {
    id: root
    required property AvatarPickerSheet sheet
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
        MouseArea { anchors.fill: parent } // keeps taps on the sheet
        Column {
            id: body
            x: Theme.s24
            y: Theme.s12
            width: parent.width - 2 * Theme.s24
            spacing: Theme.s12
            Rectangle { width: 36; height: 5; radius: 3; color: Theme.handle; anchors.horizontalCenter: parent.horizontalCenter }
            AppText { control: root.sheet.m_Title; role: "heading"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
            AppText { control: root.sheet.m_Description; visible: text !== ""; width: parent.width; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
            Grid {
                columns: 3
                spacing: Theme.gridGap
                anchors.horizontalCenter: parent.horizontalCenter
                Repeater {
                    model: root.sheet.cells
                    ChoiceTile {
                        id: cellItem
                        required property var modelData
                        chosen: modelData.m_CheckmarkGO.visible
                        ring: !modelData.m_DisableBlock.visible
                        objectName: "avatar_" + modelData.objectName
                        // The look's cells, narrower only where three do not fit across.
                        width: Math.min(114, (body.width - 2 * Theme.gridGap) / 3); height: width
                        opacity: modelData.m_DisableBlock.visible ? 0.4 : 1
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: modelData.objectName
                        Picture { control: cellItem.modelData.m_Thumbnail; anchors.fill: parent; anchors.margins: Theme.s8 }
                        TapHandler { onTapped: if (cellItem.modelData.m_Toggle.interactable) cellItem.modelData.m_Toggle.toggle() }
                    }
                }
            }
            Row {
                width: parent.width
                spacing: Theme.s12
                readonly property real half: root.sheet.m_ConfirmBtn.visible ? (width - Theme.s12) / 2 : width
                SecondaryButton { control: root.sheet.m_CloseBtn; width: parent.half }
                PrimaryButton { control: root.sheet.m_ConfirmBtn; width: parent.half }
            }
        }
    }
}
