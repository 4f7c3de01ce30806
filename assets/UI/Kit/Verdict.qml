pragma ComponentBehavior: Bound
import QtQuick
import Xianyun

// The outcome of a battle, "win" or "lose", between two clouds.
Band {
    id: verdict

    required property bool isWin

    implicitHeight: 150
    implicitWidth: 1000
    label.color: isWin ? Theme.paleGold : Theme.muted
    label.font.pixelSize: 92
    objectName: isWin ? "win" : "lose"
    text: isWin ? "胜 利" : "失 败"
    visible: false

    Repeater {
        model: [-1, 1]

        Picture {
            required property int modelData

            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 250 * modelData
            height: 68
            opacity: verdict.isWin ? 1 : 0.35
            source: Qt.resolvedUrl("../Art/Cloud.svg")
            width: 190
        }
    }
}
