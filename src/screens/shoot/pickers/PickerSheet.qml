import QtQuick
import Quibix

// A shooting picker: the stage stays in view above a white bottom sheet with a handle, the
// title and a close button; a tap on the stage closes the sheet too.
PanelFrame {
    id: root
    property real sheetHeight: parent ? parent.height * 0.45 : 400
    /// How much of the sheet the handle and the title take above the body.
    readonly property real headerHeight: bar.y + bar.height
    default property alias body: holder.data
    /// A sheet that a finger drags by its frame reports each move (in points, down positive) and
    /// the lift; the panel decides where the sheet goes.
    property bool draggable: false
    signal frameDragged(real dy)
    signal frameReleased()
    backdrop: "transparent"
    /// The shooting stage, for a sheet that the shooting screen does not stand under.
    property QtObject stage: null
    /// What stands above the sheet, behind the stage: the scene it stands in, or what stands
    /// there instead of a stage that the picker hides.
    property alias aboveSheet: above.data

    Item { id: above; width: parent.width; height: sheet.y; clip: true }
    StageView { objectName: "m_SheetStage"; visible: root.stage !== null; stage: root.stage; width: parent.width; height: sheet.y }
    MouseArea { anchors.fill: parent; onClicked: root.base.m_CloseBtn.click() }
    Rectangle {
        id: sheet
        objectName: "m_Sheet"
        width: parent.width
        height: root.sheetHeight + radius
        y: parent.height - root.sheetHeight
        radius: Theme.radiusSheet
        color: Theme.card
        MouseArea { anchors.fill: parent } // keeps taps on the sheet
        Rectangle { width: 36; height: 5; radius: 3; color: Theme.handle; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.s8 }
        // The header (handle and title) is the grip of a draggable sheet. The drag is followed in
        // window points, since the sheet moves under the finger.
        MouseArea {
            objectName: "m_SheetGrip"
            property real lastY: 0
            enabled: root.draggable
            width: parent.width
            height: bar.y + bar.height
            onPressed: mouse => lastY = mapToItem(null, mouse.x, mouse.y).y
            onPositionChanged: mouse => {
                const y = mapToItem(null, mouse.x, mouse.y).y
                root.frameDragged(y - lastY)
                lastY = y
            }
            onReleased: root.frameReleased()
            onCanceled: root.frameReleased()
        }
        TopBar {
            id: bar
            y: Theme.s12
            title: root.base.m_PanelTitle.text
            rightButton: root.base.m_CloseBtn
        }
        Item {
            id: holder
            anchors.top: bar.bottom
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            height: root.sheetHeight - root.headerHeight
        }
    }
}
