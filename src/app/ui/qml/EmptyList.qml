import QtQuick
import Quibix

// What a list shows while it holds nothing: the mascot over one muted line.
Column {
    id: root
    property alias text: line.text
    spacing: Theme.s12
    Image { source: Theme.art("mochi-wave"); width: 120; height: 120; sourceSize: Qt.size(240, 240); anchors.horizontalCenter: parent.horizontalCenter }
    AppText { id: line; color: Theme.muted; width: Math.min(implicitWidth, 360); horizontalAlignment: Text.AlignHCenter; anchors.horizontalCenter: parent.horizontalCenter }
}
