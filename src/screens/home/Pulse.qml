import QtQuick

// A hint's pulse: `subject` grows to `scaleTo` times its size and back, `halfPeriod` ms each way,
// without end; once stopped it has its own size again, wherever the pulse had reached.
SequentialAnimation {
    id: root
    required property Item subject
    required property real scaleTo
    required property int halfPeriod
    loops: Animation.Infinite
    NumberAnimation { target: root.subject; property: "scale"; to: root.scaleTo; duration: root.halfPeriod; easing.type: Easing.InOutQuad }
    NumberAnimation { target: root.subject; property: "scale"; to: 1; duration: root.halfPeriod; easing.type: Easing.InOutQuad }
    onRunningChanged: if (!running) subject.scale = 1
}
