import QtQuick
import Xianyun
import "Kit"

Item {
    anchors.fill: parent

    Scenery {
        source: Qt.resolvedUrl("Art/Title.svg")
    }
    Label {
        font.pixelSize: 200
        lineHeight: 0.92
        font.bold: true
        text: "闲\n云\n录"
        x: 150
        y: 170
    }
    Label {
        color: Theme.gold
        font.pixelSize: 34
        text: "山\n中\n无\n甲\n子\n\n云\n外\n有\n长\n生"
        x: 84
        y: 220
    }
    Box {
        color: Theme.cinnabar
        height: 108
        radius: 8
        width: 58
        x: 368
        y: 700

        Label {
            anchors.centerIn: parent
            font.pixelSize: 38
            lineHeight: 0.9
            text: "逍\n遥"
        }
    }
    Item {
        anchors.fill: parent
        objectName: "content"

        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            font.letterSpacing: 10
            font.pixelSize: 48
            height: 120
            isPrimary: true
            objectName: "btnLogin"
            text: "踏入仙途"
            width: 520
            y: 1620
        }
        // In the button's place where there is no login, what the player can do. It grows upwards, so that a
        // long cause keeps its last line, the folder, on the screen.
        Label {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 80
            anchors.horizontalCenter: parent.horizontalCenter
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.2
            objectName: "txtRefused"
            visible: false
            width: 960
            wrapMode: Text.Wrap
        }
    }
}
