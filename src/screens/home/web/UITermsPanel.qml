import QtQuick
import Quibix

WebPanelLayout {
    required property UITermsPanel panel
    page: panel
}
