import QtQuick
import Quibix

// A passing message on a 70% ink pill, low on the screen: above a screen's bottom button and
// below the middle, where an empty or failed list shows its own button.
Item {
    id: root
    required property UIToast toast
    anchors.fill: parent
    Rectangle {
        objectName: "UIToast"
        visible: root.toast.shown
        opacity: root.toast.alpha
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - Theme.toastFoot
        width: Math.min(parent.width - 2 * Theme.margin, label.implicitWidth + 40)
        height: label.implicitHeight + 24
        radius: Math.min(height / 2, Theme.radiusCard) // two lines make a card, not a blob
        color: Theme.overlay
        AppText {
            id: label
            control: root.toast.m_ContentText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.width - 2 * Theme.margin - 40)
            horizontalAlignment: Text.AlignHCenter
            color: "white"
        }
    }
}
