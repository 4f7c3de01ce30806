import QtQuick
import "../UI/Kit"

// The outcome of a blow, which rises from its target: "normal" or "crit", each with its "type", or "miss".
Item {
    z: 1

    Item {
        id: riser

        Figure {
            color: "white"
            font.pixelSize: 60
            objectName: "normal"
        }
        Figure {
            color: "#ffd24a"
            font.pixelSize: 84
            objectName: "crit"
        }
        Figure {
            color: "#9fd8e8"
            font.pixelSize: 52
            objectName: "miss"
            text: "闪避"
        }
    }
    ParallelAnimation {
        objectName: "show"

        NumberAnimation {
            duration: 750
            easing.type: Easing.OutQuad
            from: -50
            property: "y"
            target: riser
            to: -170
        }
        NumberAnimation {
            duration: 750
            easing.type: Easing.InQuint
            from: 1
            property: "opacity"
            target: riser
            to: 0
        }
    }

    component Figure: Label {
        id: figure

        anchors.centerIn: parent
        style: Text.Outline
        styleColor: Theme.night

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.baseline
            anchors.topMargin: 4
            color: figure.color
            font.pixelSize: 28
            objectName: "type"
            style: Text.Outline
            styleColor: Theme.night
        }
    }
}
