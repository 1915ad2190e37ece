import QtQuick
import Quibix

// The red mark of something new waiting behind an entry.
Rectangle {
    width: 10; height: 10; radius: 5
    color: Theme.dotRed
    border.width: 2; border.color: "white"
}
