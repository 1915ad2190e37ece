import QtQuick
import Quibix

PanelFrame {
    id: root
    required property UIScanQRCodePanel panel
    base: panel

    component Fold: Column {
        id: fold
        required property UICollapsibleContent section
        required property LabelState detail
        width: parent.width
        spacing: Theme.s8
        Item {
            objectName: fold.section.m_TitleToggle.objectName
            width: parent.width
            height: 48
            AppText { control: fold.section.m_Title; role: "title"; anchors.verticalCenter: parent.verticalCenter }
            Text {
                textFormat: Text.PlainText
                text: "⌄"
                rotation: fold.section.arrowRotation
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Theme.title
                color: Theme.muted
            }
            TapHandler { onTapped: fold.section.m_TitleToggle.toggle() }
        }
        AppText {
            control: fold.detail
            width: parent.width
            visible: fold.section.m_CollapsibleDetail.visible
            color: Theme.muted
        }
    }

    TopBar {
        id: bar
        title: root.panel.m_PanelTitle.text
        leftButton: root.panel.m_CloseBtn
    }
    Flickable {
        id: scroll
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: body.height + Theme.s24
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        readonly property PullRefreshControl pull: root.panel.m_PullRefresh
        topMargin: pull.holding ? pull.pullDistance : 0
        onContentYChanged: pull.OnValueChanged(contentY + topMargin)
        onDraggingChanged: if (dragging) pull.OnBeginDrag(); else pull.OnEndDrag()
        Column {
            id: body
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s16
            Rectangle {
                width: 280; height: 280; radius: Theme.s16
                anchors.horizontalCenter: parent.horizontalCenter
                color: "white"
                border.color: Theme.peach
                border.width: 2
                Picture {
                    control: root.panel.m_QRCode
                    anchors.fill: parent
                    anchors.margins: Theme.s16
                    smooth: false
                }
                Spinner {
                    anchors.centerIn: parent
                    visible: root.panel.m_QRCode.source.toString() === ""
                }
            }
            AppText {
                control: root.panel.m_ScanTip
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
            }
            Fold { section: root.panel.m_HowToBuild; detail: root.panel.m_HowToBuildDetail }
            Fold { section: root.panel.m_Location; detail: root.panel.m_LocationDetail }
            SecondaryButton { control: root.panel.m_MapBtn; width: parent.width }
            AppText {
                control: root.panel.m_HyperText
                width: parent.width
                color: Theme.muted
                role: "caption"
                horizontalAlignment: Text.AlignHCenter
                onLinkActivated: link => root.panel.m_HyperText.OnPointerClick(link)
            }
        }
    }
}
