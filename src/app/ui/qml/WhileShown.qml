import QtQuick

// Holds a sheet only while it is shown. Most sheets stay hidden for a whole visit, and made with
// their screen they slowed every start; each showing makes its sheet afresh.
Loader {
    required property bool shown
    anchors.fill: parent
    active: shown
}
