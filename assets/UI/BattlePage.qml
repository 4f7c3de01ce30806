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
    // Between the sides, above the cards that run across it.
    Item {
        anchors.centerIn: parent
        objectName: "SkillName"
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
