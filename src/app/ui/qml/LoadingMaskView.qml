import QtQuick
import Quibix

// A blocking wait: a white card with three bouncing orange dots; the text look adds a main and
// a sub text, long jobs a bar and a percentage. When the app cannot go on, the page says so with
// the surprised Mochi. Also the screen mask that hides the app while it is paused.
Item {
    id: root
    required property UILoadingMask mask
    anchors.fill: parent
    visible: mask.shown || mask.m_ScreenMask.visible
    objectName: "UILoadingMask"

    Rectangle {
        anchors.fill: parent
        readonly property bool opaque: root.mask.m_ScreenMask.visible || root.mask.m_FailedRoot.visible
        color: opaque ? Theme.page : Theme.scrim
        opacity: opaque ? 1 : 0.5
        MouseArea { anchors.fill: parent; hoverEnabled: true } // swallows touches while the app works
    }
    Column {
        objectName: "m_QuibixRoot"
        visible: root.mask.shown && root.mask.m_QuibixRoot.visible
        anchors.centerIn: parent
        spacing: Theme.s16
        Rectangle {
            width: 160; height: 160; radius: 80; color: Theme.peach
            anchors.horizontalCenter: parent.horizontalCenter
            Image { anchors.fill: parent; anchors.margins: 12; source: Theme.art("mochi-wave"); sourceSize: Qt.size(272, 272); asynchronous: true }
        }
        Text {
            textFormat: Text.PlainText
            text: "Quibix"
            anchors.horizontalCenter: parent.horizontalCenter
            font.family: Theme.fontFamily; font.pixelSize: Theme.hero; font.bold: true; color: Theme.ink
        }
    }
    StartFailedPage {
        objectName: "m_FailedRoot"
        visible: root.mask.shown && root.mask.m_FailedRoot.visible
        title: root.mask.m_TextMain.text
        cause: root.mask.m_TextSub.text
    }
    Rectangle {
        objectName: root.mask.m_TextRoot.visible ? "m_TextRoot" : "m_NormalRoot"
        visible: root.mask.shown && (root.mask.m_NormalRoot.visible || root.mask.m_TextRoot.visible)
        anchors.centerIn: parent
        width: root.mask.m_TextRoot.visible ? Math.min(root.width - 2 * Theme.margin, 280) : 120
        height: column.implicitHeight + 40
        radius: Theme.radiusCard
        color: Theme.card
        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: Theme.s12
            Spinner {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !root.mask.m_TextRoot.visible || root.mask.m_TextSpinner.visible
                running: root.visible && visible
            }
            Column {
                id: texts
                visible: root.mask.m_TextRoot.visible
                width: parent.width
                spacing: Theme.s4
                AppText { control: root.mask.m_TextMain; role: "title"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
                AppText { control: root.mask.m_TextSub; role: "caption"; width: parent.width; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
                AppText { control: root.mask.m_TextWarning; role: "caption"; width: parent.width; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
            }
            Column {
                visible: root.mask.progress >= 0
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.s4
                Rectangle {
                    width: 160; height: 6; radius: 3; color: Theme.control
                    Rectangle { width: parent.width * Math.max(0, Math.min(1, root.mask.progress)); height: 6; radius: 3; color: Theme.orangeBottom }
                }
                Text { textFormat: Text.PlainText; text: Math.round(root.mask.progress * 100) + "%"; font.family: Theme.fontFamily; font.pixelSize: Theme.caption; color: Theme.muted; anchors.horizontalCenter: parent.horizontalCenter }
            }
        }
    }
}
