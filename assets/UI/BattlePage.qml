import QtQuick
import Xianyun
import "Kit"
import "../Battle"

Item {
    anchors.fill: parent

    Scenery {}
    Item {
        anchors.fill: parent
        objectName: "content"

        Side {
            facesDown: true
            hasIcons: false
            rowHeight: 250
            y: 360
        }
        Side {
            hasIcons: false
            rowHeight: 250
            y: 1060
        }
    }
    // Above the cards, where no card goes: they strike each other between the sides. A tip shows between
    // it and the round.
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        objectName: "SkillName"
        y: 324
        z: 1
    }
    Band {
        anchors.horizontalCenter: parent.horizontalCenter
        label.color: Theme.paleGold
        label.objectName: "text"
        objectName: "round"
        y: 110
        z: 1
    }
    CheckBox {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 100
        objectName: "btnAdd"
        text: "二倍速"
        width: implicitWidth + 16
        y: 1710

        background: Box {
            color: Theme.panel
            radius: Theme.radius
            rimColor: Theme.dimGold
        }
    }
}
