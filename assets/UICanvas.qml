pragma ComponentBehavior: Bound
import QtQuick
import "UI/Kit"

// The root of the interface: the page layers, and over them the reward tips and the dimming veil.
Item {
    id: canvas

    readonly property Item content: layers
    // Whether a page lies over the constant page, which has the first layer to itself.
    readonly property bool hasOpenPage: Array.from(layers.children).slice(1).some(holdsPage)
    property Component pageLayer: Item {
        anchors.fill: parent
    }
    property Component tip: Item {
        // The tip in its middle takes the place of a full page's title.
        height: 492
        width: canvas.width
        // Over any popup that opens while the tip shows.
        z: 1

        Tip {
            anchors.centerIn: parent
            objectName: "content"
        }
    }

    // A page fills the canvas; a tip does not.
    function holdsPage(layer) {
        return Array.from(layer.visibleChildren).some(item => item.height === canvas.height);
    }

    height: 1920
    width: 1080

    Item {
        id: layers

        anchors.fill: parent
    }
    // Reward tips rise from this point. Idle battles go on paying under an open page, and then their tips
    // start below it.
    Item {
        property Component template: Item {
            height: 64

            Tip {
                anchors.centerIn: parent
                height: parent.height
                label.font.pixelSize: 34
            }
        }

        objectName: "tips"
        x: canvas.width / 2
        y: canvas.hasOpenPage ? 1952 : 1640
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        objectName: "light"
    }
}
