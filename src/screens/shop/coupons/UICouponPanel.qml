import QtQuick
import Quibix

// The coupon wallet: the code box with Redeem (and Paste when offered), the line that answers
// a redemption, the coupons, and the way to the history.
PanelFrame {
    id: root
    required property UICouponPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    Column {
        id: code
        anchors.top: bar.bottom
        anchors.topMargin: Theme.s8
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s4
        Row {
            width: parent.width
            spacing: Theme.s8
            InputField {
                id: codeField
                control: root.panel.m_PromoCodeInputField
                width: parent.width - redeem.width - Theme.s8
                onLongPressed: root.panel.OnInputFieldOld()
            }
            SecondaryButton {
                id: redeem
                control: root.panel.m_RedeemBtn
                y: codeField.boxY + (Theme.fieldHeight - height) / 2
            }
        }
        AppText {
            control: root.panel.m_RedeemResultText
            role: "caption"
            width: parent.width
            visible: text !== ""
        }
    }
    SecondaryButton {
        control: root.panel.m_PasteBtn
        anchors.top: code.bottom
        x: Theme.margin
        implicitWidth: 96
        z: 2
    }
    Flickable {
        id: list
        objectName: "couponList"
        anchors.top: code.bottom
        anchors.topMargin: Theme.s12
        anchors.bottom: history.top
        anchors.bottomMargin: Theme.s12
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
            spacing: Theme.cardGap
            Repeater {
                model: root.panel.couponRows
                CouponCard { required property UICouponContent modelData; cell: modelData }
            }
        }
        Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: -list.topMargin / 2 - height / 2; running: list.pull.loadingIconShown; visible: running }
    }
    EmptyList {
        objectName: root.panel.m_EmptyText.objectName
        anchors.centerIn: list
        visible: root.panel.m_EmptyText.visible
        text: root.panel.m_EmptyText.text
        line: root.panel.m_EmptyLine.text
    }
    SecondaryButton {
        id: history
        control: root.panel.m_HistoryCouponBtn
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
    }
    TapHandler { onTapped: root.panel.OnPanelTab(); grabPermissions: PointerHandler.ApprovesTakeOverByAnything; gesturePolicy: TapHandler.DragThreshold }
}
