import QtQuick
import Quibix

// The horizontal pager: its pages side by side, placed where the pager puts the content.
// Horizontal drags turn the pager; vertical ones scroll the page under the finger.
Item {
    id: root
    required property UIHorizontalScrollSnap pager
    /// The layout of a page; it gets the page's state in its `page` property.
    property Component pageLayout
    clip: true
    onWidthChanged: pager.setCellSize(width, height)
    onHeightChanged: pager.setCellSize(width, height)
    Component.onCompleted: pager.setCellSize(width, height)

    Row {
        x: root.pager.contentX
        height: root.height
        Repeater {
            model: root.pager.pages
            Loader {
                id: host
                required property QtObject modelData
                width: root.width
                height: root.height
                sourceComponent: root.pageLayout
                onLoaded: item.page = host.modelData
            }
        }
    }
    DragHandler {
        id: drag
        target: null
        yAxis.enabled: false
        enabled: !root.pager.isLerping
        property real last: 0
        property real pressX: 0
        onActiveChanged: {
            if (active) {
                last = 0
                pressX = centroid.pressPosition.x
                root.pager.OnBeginDrag(pressX)
            } else {
                root.pager.OnEndDrag(pressX + last)
            }
        }
        onTranslationChanged: {
            root.pager.OnDrag(translation.x - last)
            last = translation.x
        }
    }
}
