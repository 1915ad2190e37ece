import QtQuick
import Quibix

// A blocking wait: a white card with three bouncing orange dots; long jobs add a bar and a
// percentage. Also the screen mask that hides the app while it is paused.
Item {
    id: root
    required property UILoadingMask mask
    anchors.fill: parent
    visible: mask.shown || mask.screenMask
    objectName: "UILoadingMask"

    Rectangle {
        anchors.fill: parent
        color: root.mask.screenMask ? Theme.page : Theme.scrim
        opacity: root.mask.screenMask ? 1 : 0.5
        MouseArea { anchors.fill: parent; hoverEnabled: true }
    }
    Rectangle {
        visible: root.mask.shown
        anchors.centerIn: parent
        width: Math.max(120, texts.implicitWidth + 48)
        height: column.implicitHeight + 40
        radius: Theme.radiusCard
        color: Theme.card
        Column {
            id: column
            anchors.centerIn: parent
            spacing: Theme.s12
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                Repeater {
                    model: 3
                    Rectangle {
                        id: dot
                        required property int index
                        width: 12; height: 12; radius: 6
                        color: Theme.orangeBottom
                        SequentialAnimation on y {
                            running: root.visible
                            loops: Animation.Infinite
                            PauseAnimation { duration: dot.index * 120 }
                            NumberAnimation { from: 0; to: -8; duration: 240; easing.type: Easing.OutQuad }
                            NumberAnimation { from: -8; to: 0; duration: 240; easing.type: Easing.InQuad }
                            PauseAnimation { duration: (2 - dot.index) * 120 }
                        }
                    }
                }
            }
            Column {
                id: texts
                visible: root.mask.look === 2
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4
                Text { text: root.mask.mainText; textFormat: Text.PlainText; font.family: Theme.fontFamily; font.pixelSize: Theme.title; font.bold: true; color: Theme.ink; anchors.horizontalCenter: parent.horizontalCenter }
                Text { text: root.mask.subText; textFormat: Text.PlainText; font.family: Theme.fontFamily; font.pixelSize: Theme.caption; color: Theme.muted; anchors.horizontalCenter: parent.horizontalCenter }
            }
            Column {
                visible: root.mask.progress >= 0
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4
                Rectangle {
                    width: 160; height: 6; radius: 3; color: Theme.control
                    Rectangle { width: parent.width * Math.max(0, Math.min(1, root.mask.progress)); height: 6; radius: 3; color: Theme.orangeBottom }
                }
                Text { text: Math.round(root.mask.progress * 100) + "%"; font.family: Theme.fontFamily; font.pixelSize: Theme.caption; color: Theme.muted; anchors.horizontalCenter: parent.horizontalCenter }
            }
        }
    }
}
