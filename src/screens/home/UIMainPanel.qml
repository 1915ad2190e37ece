import QtQuick
import Quibix

PanelFrame {
    id: root
    required property UIMainPanel panel
    base: panel
    backdrop: Theme.homeStageBottom

    Stage {
        anchors.fill: parent
        topColor: Theme.homeStageTop
        bottomColor: Theme.homeStageBottom
    }
    Text {
        x: Theme.margin
        y: Theme.s16
        text: "Quibix"
        font.family: Theme.fontFamily
        font.pixelSize: Theme.hero
        font.bold: true
        color: Theme.ink
        Rectangle { width: 7; height: 7; radius: 4; color: Theme.orangeBottom; anchors.left: parent.right; anchors.leftMargin: 2; anchors.baseline: parent.baseline }
    }
}
