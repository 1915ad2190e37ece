import QtQuick
import Quibix

// The whole screen when the app cannot start: the start-up stage with the app's name, the
// surprised Mochi standing before a rose disc, and a white sheet below that names what went
// wrong and what to do. It offers no button: the retry was offered and declined before this
// page shows.
Item {
    id: root
    property string title: ""
    property string cause: ""
    anchors.fill: parent

    Stage {
        id: stage
        width: parent.width
        height: parent.height - sheet.height + Theme.radiusSheet
        halos: false
        // Mochi and the podium stand in the middle of the band between the app's name and the
        // sheet, as tall as the band lets them, up to the screen's width.
        readonly property real standTop: name.y + name.height + Theme.s24
        readonly property real standBottom: height - Theme.radiusSheet - 56
        readonly property real figureSize: Math.min(standBottom + 20 - standTop, root.width)
        // The figure's head is at 14 % of its picture, its feet at 98 %; the podium's shadow ends 44 below its top.
        podiumY: Math.min(standBottom, (standTop + standBottom + 56) / 2 - (61 - 0.84 * figureSize) / 2)
        podiumWidth: disc.width * 0.72
        Rectangle {
            id: disc
            objectName: "m_FailedDisc"
            width: Math.min(root.width * 0.8, stage.figureSize * 0.8)
            height: width
            radius: width / 2
            color: Theme.rose
            anchors.horizontalCenter: parent.horizontalCenter
            y: mochi.y + mochi.height * 0.56 - height / 2
        }
        Image {
            id: mochi
            objectName: "m_FailedMochi"
            // The picture's feet stand at 98 % of its height: on the podium's middle.
            width: stage.figureSize; height: width
            anchors.horizontalCenter: parent.horizontalCenter
            y: stage.podiumY + 17 - height * 0.98
            source: Theme.art("mochi-surprised")
            sourceSize: Qt.size(512, 512)
            asynchronous: true
        }
    }
    Wordmark {
        id: name
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.s24 + Theme.s16
    }
    Rectangle {
        id: sheet
        anchors.bottom: parent.bottom
        width: parent.width
        height: texts.implicitHeight + 2 * Theme.s24 + Theme.s16
        radius: Theme.radiusSheet
        color: Theme.card
        // Square at the foot: the sheet runs off the screen's bottom edge.
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Theme.radiusSheet; color: Theme.card }
        Column {
            id: texts
            x: Theme.s24
            y: Theme.s24 + Theme.s8
            width: parent.width - 2 * Theme.s24
            spacing: Theme.s8
            AppText { objectName: "m_FailedTitle"; text: root.title; role: "heading"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
            AppText { objectName: "m_FailedCause"; text: root.cause; color: Theme.muted; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        }
    }
}
