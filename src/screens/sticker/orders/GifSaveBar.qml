import QtQuick
import Quibix

// The foot of the GIF pages: the logo strip that every saved GIF carries, the hint, and the save
// button that counts the chosen stickers.
Rectangle {
    id: root
    required property LabelState hint
    required property ButtonState button
    required property PictureState logo
    height: column.implicitHeight + Theme.s24
    color: Theme.card
    Column {
        id: column
        y: Theme.s12
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s8
        Row {
            spacing: Theme.s8
            width: parent.width
            Picture { id: strip; control: root.logo; width: 96; height: 12; fillMode: Image.PreserveAspectFit; anchors.verticalCenter: parent.verticalCenter }
            AppText { control: root.hint; role: "caption"; color: Theme.muted; width: parent.width - strip.width - Theme.s8; anchors.verticalCenter: parent.verticalCenter }
        }
        PrimaryButton { control: root.button; width: parent.width }
    }
}
