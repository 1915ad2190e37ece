import QtQuick
import Quibix

PanelFrame {
    id: root
    required property UIInvoiceInfoPanel panel
    base: panel
    TopBar { title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
}
