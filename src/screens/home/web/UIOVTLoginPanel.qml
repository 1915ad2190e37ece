import QtQuick
import Quibix

WebPanelLayout {
    required property UIOVTLoginPanel panel
    page: panel
}
