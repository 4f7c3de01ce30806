import QtQuick
import Xianyun

// A dark ribbon that fades out to both sides, with one line of text.
Picture {
    property alias text: label.text
    property alias label: label

    fillMode: Picture.Stretch
    implicitHeight: 76
    implicitWidth: 600
    source: Qt.resolvedUrl("../Art/Band.svg")

    Label {
        id: label

        anchors.centerIn: parent
        font.pixelSize: 46
    }
}
