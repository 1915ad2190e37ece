import QtQuick
import Quibix

// A four-pointed white sparkle made of two crossed rounded bars.
Item {
    width: 18; height: 18
    Rectangle { anchors.centerIn: parent; width: 4; height: 18; radius: 2; color: "white" }
    Rectangle { anchors.centerIn: parent; width: 18; height: 4; radius: 2; color: "white" }
    Rectangle { anchors.centerIn: parent; width: 8; height: 8; radius: 4; color: "white"; rotation: 45 }
}
