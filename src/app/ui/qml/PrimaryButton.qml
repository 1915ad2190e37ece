import QtQuick
import Quibix

// The one main action of a screen: orange gradient on a lip; pressing sinks it onto the lip.
AppButton {
    id: root
}
