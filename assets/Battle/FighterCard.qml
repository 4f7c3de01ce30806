pragma ComponentBehavior: Bound
import QtQuick
import Xianyun
import "../UI/Kit"

// A unit card that fights. At speed 1 "NormalAtk" lands after 0.5 seconds and "HorizontalAtk" after 0.8.
// Nothing with text on it turns or grows: the text would have to be rasterised anew for every frame.
UnitCard {
    id: card

    property bool facesDown: false
    readonly property int forward: facesDown ? 1 : -1
    readonly property bool hasFallen: trail.width <= 0

    frame.opacity: hasFallen ? 0.3 : 1
    frame.rimColor: facesDown ? "#b9705a" : Theme.gold
    health.fillColor: facesDown ? Theme.cinnabar : "#3d8568"
    health.opacity: hasFallen ? 0 : 1
    // Each side shows the enemy its icons, and keeps what is read on the far side of them.
    namesAbove: facesDown
    plate.opacity: hasFallen ? 0 : 1
    width: 204

    // The health just lost, which drains away behind the bar's fill.
    Box {
        id: loss

        color: Theme.paleGold
        height: card.health.height
        radius: card.health.radius
        width: Math.max(0, trail.width - card.health.width * card.health.fraction)
        x: card.health.x + card.health.width * card.health.fraction
        y: card.health.y
        opacity: 0.55

        Item {
            id: trail

            width: card.health.width * card.health.fraction

            Behavior on width {
                enabled: card.visible

                NumberAnimation {
                    duration: 350
                    easing.type: Easing.InQuad
                }
            }
        }
    }
    Box {
        id: wound

        anchors.fill: card.frame
        color: "#b0d8402a"
        opacity: 0
        radius: card.frame.radius
        // A miss only makes the card flinch.
        visible: opacity > 0 && (loss.width > 0 || !card.hasHealth)

        Glyph {
            anchors.centerIn: parent
            color: "white"
            name: "Slash"
            size: 170
        }
    }
    Picture {
        id: sweep

        anchors.horizontalCenter: parent.horizontalCenter
        height: 150
        opacity: 0
        rotation: card.facesDown ? 180 : 0
        source: Qt.resolvedUrl("../UI/Art/Sweep.svg")
        visible: opacity > 0
        width: 1000
    }
    SequentialAnimation {
        objectName: "NormalAtk"

        Step {
            easing.type: Easing.OutQuad
            time: 350
            to: -26 * card.forward
        }
        Step {
            easing.type: Easing.InQuad
            time: 150
            to: 44 * card.forward
        }
        Step {
            easing.type: Easing.OutQuad
            time: 400
        }
    }
    SequentialAnimation {
        objectName: "HorizontalAtk"

        Step {
            easing.type: Easing.OutQuad
            time: 550
            to: -60 * card.forward
        }
        ParallelAnimation {
            Step {
                easing.type: Easing.InQuad
                time: 250
            }
            Step {
                from: 20
                target: sweep
                time: 250
                to: 20 + 190 * card.forward
            }
            Step {
                property: "opacity"
                target: sweep
                time: 150
                to: 1
            }
        }
        Step {
            property: "opacity"
            target: sweep
            time: 200
        }
    }
    ParallelAnimation {
        objectName: "Hit"

        Step {
            easing.type: Easing.OutBack
            from: -24 * card.forward
            time: 320
        }
        Step {
            easing.type: Easing.InQuad
            from: 1
            property: "opacity"
            target: wound
            time: 320
        }
    }

    // Takes a value, the body's `y` unless told otherwise, to `to` or else to 0.
    component Step: NumberAnimation {
        property int time

        duration: time / card.speed
        property: "y"
        target: card.body
        to: 0
    }
}
