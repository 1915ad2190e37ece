import QtQuick
import Quibix

WebPanelLayout {
    required property UIPrivacyPanel panel
    page: panel
}
