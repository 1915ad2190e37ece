import QtQuick
import Quibix

// The package page: what to choose, one card per package, the invitation banners and the two
// previews at the foot.
PanelFrame {
    id: root
    required property UIStickerCreditPanel panel
    base: panel

    component Banner: Rectangle {
        id: banner
        required property ControlState state
        required property LabelState label
        required property ButtonState button
        property ButtonState closeButton: null
        objectName: state.objectName
        visible: state.visible
        width: parent.width
        // A narrow phone takes a long offer on three lines: the banner grows rather than cut it.
        height: Math.max(76, offer.implicitHeight + 2 * Theme.s12)
        radius: Theme.radiusCard
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.purpleTop }
            GradientStop { position: 1; color: Theme.purpleBottom }
        }
        Image {
            id: mochi
            x: Theme.s8
            anchors.verticalCenter: parent.verticalCenter
            width: 60; height: 60
            source: Theme.art("mochi-wave")
            sourceSize: Qt.size(120, 120)
            asynchronous: true
        }
        AppText {
            id: offer
            control: banner.label
            anchors.left: mochi.right
            anchors.leftMargin: Theme.s8
            anchors.right: invite.left
            anchors.rightMargin: Theme.s8
            anchors.verticalCenter: parent.verticalCenter
            color: "white"
            font.bold: true
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        SecondaryButton {
            id: invite
            control: banner.button
            implicitWidth: 92
            implicitHeight: 40
            anchors.right: parent.right
            anchors.rightMargin: banner.closeButton ? 40 : Theme.s12
            anchors.verticalCenter: parent.verticalCenter
        }
        Item {
            visible: banner.closeButton !== null
            objectName: banner.closeButton ? banner.closeButton.objectName : ""
            width: Theme.touch; height: Theme.touch
            anchors.right: parent.right
            anchors.rightMargin: -4
            anchors.verticalCenter: parent.verticalCenter
            Image {
                anchors.centerIn: parent
                width: 16; height: 16
                source: Theme.icon("x-lg", "white")
                sourceSize: Qt.size(32, 32)
            }
            TapHandler { onTapped: if (banner.closeButton) banner.closeButton.click() }
        }
    }

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    Flickable {
        id: scroll
        anchors.top: bar.bottom
        anchors.bottom: previews.top
        anchors.bottomMargin: Theme.s8
        width: parent.width
        contentHeight: body.height + Theme.s16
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
            spacing: Theme.cardGap
            Item {
                width: parent.width
                height: Math.max(Theme.touch, detail.implicitHeight)
                AppText {
                    id: detail
                    control: root.panel.m_DetailText
                    width: parent.width - Theme.touch
                    anchors.verticalCenter: parent.verticalCenter
                    role: "title"
                }
                RoundButton { control: root.panel.m_DetailBtn; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter }
            }
            Repeater {
                model: root.panel.options
                delegate: StickerOptionCard { required property var modelData; option: modelData }
            }
            Banner { state: root.panel.m_ReferralBanner; label: root.panel.m_ReferralText; button: root.panel.m_ReferralBtn }
            Banner {
                state: root.panel.m_ReferralBanner2
                label: root.panel.m_Referral2Text
                button: root.panel.m_Referral2Btn
                closeButton: root.panel.m_ReferralCloseBtn
            }
        }
    }
    Column {
        id: previews
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24
        spacing: Theme.s8
        SecondaryButton { control: root.panel.m_PreviewAvatarBtn; width: parent.width }
        SecondaryButton { control: root.panel.m_PreviewDefaultBtn; width: parent.width }
    }
}
