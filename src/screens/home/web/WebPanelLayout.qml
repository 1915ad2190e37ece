import QtQuick
import Quibix

// The layout of a web page panel: the top bar with its title and close button over the view.
PanelFrame {
    id: root
    required property UIWebViewPanel page
    base: page
    backdrop: Theme.card

    TopBar {
        id: bar
        title: root.page.m_PanelTitle.text
        leftButton: root.page.m_CloseBtn
    }
    WebViewSlot {
        control: root.page.m_WebView
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
