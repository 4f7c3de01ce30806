import QtQuick
import "../UI/Kit"

// The hub's battle view. Cards run anywhere between the two sides, so what is read lies outside them: the
// round above the view, and the skill's name and the verdict in the strip below the player's side.
Item {
    height: 960
    objectName: "BattleUI"
    width: 1080

    Item {
        id: sides

        anchors.fill: parent
        objectName: "content"

        Side {
            id: defenders

            facesDown: true
        }
        Side {
            id: attackers

            y: 424
        }
    }
    Item {
        objectName: "SkillName"
        opacity: victory.visible || defeat.visible ? 0 : 1
        x: 540
        y: 922
    }
    Item {
        objectName: "round"
        opacity: sides.opacity
        x: 540
        y: -70

        Label {
            anchors.centerIn: parent
            font.pixelSize: Theme.smallSize
            objectName: "text"
        }
    }
    Item {
        objectName: "other"
        z: 2

        Item {
            id: end

            objectName: "end"
            x: 40
            y: 860

            Verdict {
                id: victory

                height: 100
                isWin: true
            }
            Verdict {
                id: defeat

                height: 100
                isWin: false
            }
        }
    }
    ParallelAnimation {
        objectName: "battle_ui_show"

        Entrance {
            from: 0
            property: "opacity"
            target: sides
            to: 1
        }
        Entrance {
            from: -50
            target: defenders
            to: 0
        }
        Entrance {
            from: 474
            target: attackers
            to: 424
        }
    }
    SequentialAnimation {
        objectName: "battle_ui_hide"

        NumberAnimation {
            duration: 150
            from: 0
            property: "opacity"
            target: end
            to: 1
        }
        PauseAnimation {
            duration: 550
        }
        NumberAnimation {
            duration: 250
            property: "opacity"
            target: sides
            to: 0
        }
    }

    component Entrance: NumberAnimation {
        duration: 400
        easing.type: Easing.OutCubic
        property: "y"
    }
}
