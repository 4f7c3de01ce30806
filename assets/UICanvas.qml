pragma ComponentBehavior: Bound
import QtQuick
import Xianyun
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
        id: tip

        // How far above a page's title the tip lies: the hub, whose header holds the battle's texts there,
        // raises it.
        property real lift: 0

        // The tip in its middle takes the place of a full page's title.
        height: 492
        width: canvas.width
        // Over any popup that opens while the tip shows.
        z: 1

        Tip {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -tip.lift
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

        // While saves fail, the pages give the notice the strip at the top and keep all of their own room.
        transform: Scale {
            readonly property real share: saveBand.visible ? 1 - saveBand.height / canvas.height : 1

            origin.x: layers.width / 2
            origin.y: layers.height
            xScale: share
            yScale: share
        }
    }
    // Shown over every page while the game cannot save.
    Item {
        objectName: "saveNotice"
        width: canvas.width

        Box {
            id: saveBand

            color: Theme.night
            // A cause that takes a second line makes the band taller, rather than lose its end.
            height: Math.max(72, saveText.height + 2 * 16)
            objectName: "band"
            rimColor: Theme.cinnabar
            rimWidth: Theme.hairline
            visible: false
            width: parent.width

            Box {
                id: saveMark

                anchors.verticalCenter: parent.verticalCenter
                color: Theme.cinnabar
                height: 16
                radius: 8
                width: 16
                x: Theme.margin
            }
            Label {
                id: saveText

                anchors.left: saveMark.right
                anchors.leftMargin: 16
                anchors.right: parent.right
                anchors.rightMargin: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.paleGold
                elide: Text.ElideNone
                font.pixelSize: Theme.smallSize
                objectName: "text"
                wrapMode: Text.Wrap
            }
        }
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
    // Never shown: a common dialog's paragraph, which measures a line in its font before the dialog opens, so
    // that page code can fit the line to it. A dialog's panel is 920 wide and keeps a margin on either side.
    Paragraph {
        id: dialogLine

        function widthOf(line: string): real {
            lineMetrics.text = line;
            return lineMetrics.advanceWidth;
        }

        objectName: "dialogLine"
        visible: false
        width: 920 - 2 * Theme.margin

        TextMetrics {
            id: lineMetrics

            font: dialogLine.font
        }
    }
}
