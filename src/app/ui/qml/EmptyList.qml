import QtQuick
import Quibix

// What a list shows while it holds nothing: Mochi waving on a peach disc, the message as a
// heading, an optional muted line and a button that fills the list. A list that could not be
// loaded (`failed`) shows the surprised Mochi on rose, the cause, and its button tries again.
// Unless anchored, it stands a little above the middle of its parent, and on a short screen
// high enough that its button stays clear of a toast of two lines; a failed list, which such a
// toast follows to tell why, stands higher still, so that the toast does not crowd its button.
// There Mochi stands on the dialogs' smaller disc to leave room for that.
Column {
    id: root
    property string text: ""
    property string line: ""
    property bool failed: false
    property ButtonState button: null
    readonly property bool compact: parent ? parent.height < 640 : false
    width: parent ? Math.min(parent.width - 2 * Theme.s24, 360) : 0
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? Math.max(0, Math.min((parent.height - height) * 0.38, parent.height - height - Theme.toastFoot - 68 - (failed ? 5 : 3) * Theme.s16)) : 0
    spacing: Theme.s12
    MochiDisc { failed: root.failed; width: root.compact ? 112 : 160; anchors.horizontalCenter: parent.horizontalCenter }
    AppText { text: root.text; role: "title"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    AppText { text: root.line; visible: text !== ""; color: Theme.muted; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    Loader {
        active: root.button !== null
        visible: active && root.button.visible
        anchors.horizontalCenter: parent.horizontalCenter
        sourceComponent: PrimaryButton { control: root.button }
    }
}
