import QtQuick
import Xianyun

// Scrolls its content up and down by drag and wheel, and shows a thumb while there is more than fits.
Flickable {
    id: scroller

    boundsBehavior: Flickable.StopAtBounds
    clip: true
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    interactive: contentHeight > height + 1

    Box {
        anchors.right: parent.right
        anchors.rightMargin: 4
        color: Theme.gold
        height: Math.max(60, scroller.visibleArea.heightRatio * scroller.height)
        opacity: 0.6
        parent: scroller
        visible: scroller.interactive
        width: 6
        y: scroller.contentY / Math.max(1, scroller.contentHeight - scroller.height) * (scroller.height - height)
    }
}
