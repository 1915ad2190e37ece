import QtQuick
import Quibix

// A plain panel: a long recycling list with pull-to-refresh and two buttons.
PanelFrame {
    id: root
    required property var panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    LoopList {
        objectName: "couponList"
        adapter: root.panel.list
        anchors.top: bar.bottom
        anchors.bottom: buttons.top
        anchors.bottomMargin: Theme.s12
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        cellLayout: Component { JourneyRow {} }
    }
    Rectangle {
        anchors.fill: buttons
        anchors.margins: -Theme.s16
        color: Theme.card
        radius: Theme.radiusSheet
    }
    Row {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s12
        SecondaryButton { control: root.panel.m_PagerBtn; width: (parent.width - Theme.s12) / 2 }
        PrimaryButton { control: root.panel.m_NextBtn; width: (parent.width - Theme.s12) / 2 }
    }
}
