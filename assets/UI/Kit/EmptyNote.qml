import QtQuick
import Xianyun

// Says that a list has nothing in it.
Column {
    property alias text: label.text

    padding: Theme.margin
    spacing: Theme.gap

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 90
        opacity: 0.7
        source: Qt.resolvedUrl("../Art/Cloud.svg")
        width: 250
    }
    Caption {
        id: label

        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: Theme.bodySize
        text: "空空如也"
    }
}
