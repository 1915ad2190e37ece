import QtQuick
import Quibix

AppButton {
    styleOverride: 1
}
