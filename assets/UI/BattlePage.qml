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
    // Below the player's side, where no card runs.
    Item {
        objectName: "SkillName"
        x: parent.width / 2
        y: 1635
    }
    Band {
        anchors.horizontalCenter: parent.horizontalCenter
        label.color: Theme.paleGold
        label.objectName: "text"
        objectName: "round"
        y: 110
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
