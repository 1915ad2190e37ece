import QtQuick
import Quibix

// A sliding panel: a card of rows, the language row opens the option list.
PanelFrame {
    id: root
    required property var panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    Rectangle {
        id: card
        anchors.top: bar.bottom
        anchors.topMargin: Theme.s8
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: Theme.rowHeight
        radius: Theme.radiusCard
        color: Theme.card
        Rectangle {
            id: tile
            x: Theme.s12; anchors.verticalCenter: parent.verticalCenter
            width: 36; height: 36; radius: Theme.radiusTile; color: Theme.lilac
            Image { anchors.centerIn: parent; source: Theme.icon("translate", Theme.ink); width: Theme.iconSize; height: Theme.iconSize; sourceSize: Qt.size(40, 40) }
        }
        Text {
            anchors.left: tile.right; anchors.leftMargin: Theme.s12; anchors.verticalCenter: parent.verticalCenter
            text: root.panel.m_LanguageBtn.text
            textFormat: Text.PlainText
            font.family: Theme.fontFamily; font.pixelSize: Theme.body; color: Theme.ink
        }
        AppText {
            control: root.panel.m_LanguageValue
            role: "caption"
            color: Theme.muted
            anchors.right: chevron.left; anchors.rightMargin: Theme.s4; anchors.verticalCenter: parent.verticalCenter
        }
        Image {
            id: chevron
            anchors.right: parent.right; anchors.rightMargin: Theme.s12; anchors.verticalCenter: parent.verticalCenter
            source: Theme.icon("chevron-right", Theme.muted); width: 16; height: 16; sourceSize: Qt.size(32, 32)
        }
        GestureArea {
            objectName: "m_LanguageBtn"
            anchors.fill: parent
            dragEnabled: false
            onTapped: root.panel.m_LanguageBtn.click()
        }
    }
    SecondaryButton {
        control: root.panel.m_HomeBtn
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s24
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
    }
}
