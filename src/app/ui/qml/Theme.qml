pragma Singleton
import QtQuick
import Quibix

// Every colour, size and font of the app. Screens take their looks from here only.
QtObject {
    // colours
    readonly property color ink: "#33202E"
    readonly property color muted: "#6E6E64"
    readonly property color orangeTop: "#FF8F08"
    readonly property color orangeBottom: "#FF6700"
    readonly property color orangeLip: "#D45200"
    readonly property color orangeText: "#B34400"
    readonly property color link: orangeText
    readonly property color purple: "#624BEE"
    readonly property color purpleTop: "#7059F2"
    readonly property color purpleBottom: "#5840E0"
    readonly property color danger: "#C81A0C"
    readonly property color success: "#0E7166"
    readonly property color dotRed: "#F42414"
    readonly property color dotGreen: "#70C050"
    readonly property color page: "#FFF9F3"
    readonly property color card: "#FFFFFF"
    readonly property color cell: "#F7F3EF"
    readonly property color control: "#F0F0F0"
    readonly property color divider: "#EAEAEA"
    readonly property color handle: "#D8D8D8"
    readonly property color controlBorder: "#8C8388"
    readonly property color tabOff: "#B1B1B1" // the label of a tab that is off, where a screen asks for it
    readonly property color peach: "#FFEBD6"
    readonly property color rose: "#FFE6EE"
    readonly property color mint: "#DDF5EE"
    readonly property color butter: "#FFF3C9"
    readonly property color lilac: "#ECE7FF"
    readonly property color sky: "#DFF0FF"
    readonly property var tints: [peach, rose, mint, butter, lilac, sky]
    readonly property color homeStageTop: "#FFF4E0"
    readonly property color homeStageBottom: "#FFC590"
    readonly property color stickerStageTop: "#F6F2FF"
    readonly property color stickerStageBottom: "#D9D0FF"
    readonly property color editorStageTop: "#F0FBF7"
    readonly property color editorStageBottom: "#B5E8DA"
    readonly property color shadow: Qt.rgba(0.2, 0.125, 0.18, 0.08)
    readonly property color scrim: Qt.rgba(0.2, 0.125, 0.18, 0.40)
    readonly property color overlay: Qt.rgba(0.2, 0.125, 0.18, 0.70)

    // type
    property string fontFamily: "Noto Sans CJK TC"
    readonly property int hero: 28
    readonly property int heading: 22
    readonly property int title: 17
    readonly property int body: 15
    readonly property int caption: 13
    readonly property int badge: 12

    // spacing and shapes
    readonly property int s4: 4
    readonly property int s8: 8
    readonly property int s12: 12
    readonly property int s16: 16
    readonly property int s24: 24
    readonly property int margin: 16
    readonly property int gridGap: 8
    readonly property int cardGap: 12
    readonly property int radiusTile: 13
    readonly property int radiusCard: 20
    readonly property int radiusSheet: 28
    readonly property int radiusField: 14
    readonly property int touch: 44
    readonly property int buttonHeight: 52
    readonly property int rowHeight: 56
    readonly property int fieldHeight: 52
    readonly property int tabHeight: 36
    readonly property int iconSize: 20
    /// The gap under a toast: clear of a bottom button (52 high on a 16 margin) by a finger.
    readonly property int toastFoot: 100

    // The looks of styled buttons by name.
    function buttonKind(look) {
        switch (look) {
        case "main": return 0
        case "danger": return 2
        case "plain": return 3
        default: return 1
        }
    }
    function tint(i) { return tints[Math.abs(i) % tints.length] }
    // The relative luminance of a colour, as WCAG measures it.
    function luminance(colour) {
        const c = Qt.lighter(colour, 1.0) // a colour from a colour or its name
        const lum = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * lum(c.r) + 0.7152 * lum(c.g) + 0.0722 * lum(c.b)
    }
    // The contrast ratio of two colours, from 1 to 21; text reads at 4.5 or more.
    function contrast(a, b) {
        const la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }
    // Ink or white, whichever reads better on `fill`: ink on the orange, grey and pale fills,
    // white on purple and danger.
    function onFill(fill) {
        return contrast("white", fill) >= contrast(ink, fill) ? "white" : ink
    }
    function color(name) {
        switch (name) {
        case "muted": return muted
        case "danger": return danger
        case "success": return success
        case "orange": return orangeText
        case "brightOrange": return orangeBottom // on ink only: it reads there, not on white
        case "white": return "white"
        case "control": return control
        default: return ink
        }
    }
    // A Bootstrap icon tinted for its place.
    function icon(name, tintColor) {
        return "image://icon/" + name + "?" + String(tintColor === undefined ? ink : tintColor)
    }
    function art(name) { return "image://art/" + name }
}
