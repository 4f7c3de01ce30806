import QtQuick
import "../UI/Kit"

// The hub's battle view. The verdict lies in the air between the two sides, once every card is home.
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

            y: 536
        }
    }
    // The skill's name and the round lie in the hub's header, between the place's name and the battle's
    // figures, where no card ever goes: the cards strike each other in the air between the sides. Either gives
    // way to a common tip over it.
    Item {
        readonly property int bannerWidth: 280
        property bool givesWay: false

        objectName: "SkillName"
        opacity: victory.visible || defeat.visible || givesWay ? 0 : 1
        x: 460
        y: -62
        z: 1
    }
    Item {
        property bool givesWay: false

        objectName: "round"
        opacity: givesWay ? 0 : sides.opacity
        x: 760
        y: -62
        z: 1

        Label {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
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
            y: 403

            // Smaller than on a page of its own, so that it leaves the round in view.
            Verdict {
                id: victory

                isWin: true
                scale: 0.68
            }
            Verdict {
                id: defeat

                isWin: false
                scale: 0.68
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
            from: 586
            target: attackers
            to: 536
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
