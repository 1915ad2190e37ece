import QtQuick
import Quibix

// No band: round buttons at the sides and a centred title.
Item {
    id: root
    property alias title: titleText.text
    property ButtonState leftButton: null
    property ButtonState rightButton: null
    property int steps: 0
    property int step: 0
    width: parent ? parent.width : 0
    height: 64

    Loader {
        active: root.leftButton !== null
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: RoundButton { control: root.leftButton; iconName: root.leftButton.icon !== "" ? root.leftButton.icon : "chevron-left" }
    }
    Column {
        anchors.centerIn: parent
        // Clear of the title's descenders, which its tight line height lets hang below it.
        spacing: Theme.s8
        Text {
            id: titleText
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.title
            font.bold: true
            color: Theme.ink
            // A long title takes a second line between the buttons rather than lose its end.
            wrapMode: Text.Wrap
            maximumLineCount: 2
            lineHeight: 0.9
            elide: Text.ElideRight
            width: Math.min(implicitWidth, root.width - 2 * (Theme.touch + Theme.margin + Theme.s8))
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            visible: root.steps > 0
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            Repeater {
                model: root.steps
                Rectangle {
                    required property int index
                    width: 18; height: 4; radius: 2
                    color: index < root.step ? Theme.orangeBottom : Theme.handle
                }
            }
        }
    }
    Loader {
        active: root.rightButton !== null
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: RoundButton { control: root.rightButton }
    }
}
