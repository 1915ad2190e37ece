import QtQuick
import Quibix

WebPanelLayout {
    required property UICreditWebviewPanel panel
    page: panel
}
