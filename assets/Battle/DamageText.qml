import QtQuick
import Xianyun
import "../UI/Kit"

// The outcome of a blow, which rises from its target: "normal" or "crit", each with its "type", or "miss".
Item {
    z: 1

    Item {
        id: riser

        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 12
            fillMode: Picture.Stretch
            height: 120
            source: Qt.resolvedUrl("../UI/Art/Blot.svg")
            width: 230
        }
        Figure {
            color: "white"
            font.pixelSize: 52
            objectName: "normal"
        }
        Figure {
            color: "#ffd24a"
            font.pixelSize: 56
            objectName: "crit"
        }
        Figure {
            color: "#9fd8e8"
            font.pixelSize: 46
            objectName: "miss"
            text: "闪避"
        }
    }
    // It does not fade: translucent text is many times dearer to draw, and a sweep shows ten of these.
    SequentialAnimation {
        objectName: "show"

        PropertyAction {
            property: "opacity"
            target: riser
            value: 1
        }
        // It rises a little over its card's icon, clear of the card's name and health and of the row behind.
        NumberAnimation {
            duration: 300
            easing.type: Easing.OutQuad
            from: 12
            property: "y"
            target: riser
            to: 0
        }
        PauseAnimation {
            duration: 450
        }
        PropertyAction {
            property: "opacity"
            target: riser
            value: 0
        }
    }

    component Figure: Label {
        id: figure

        anchors.centerIn: parent
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
        minimumPixelSize: 28
        // A slot's, so that the numbers of a sweep keep apart.
        width: 200

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.baseline
            color: figure.color
            font.pixelSize: 28
            objectName: "type"
        }
    }
}
