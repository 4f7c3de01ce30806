import QtQuick
import Xianyun

// The mountains at night, behind the hub and the battles.
Picture {
    anchors.fill: parent
    fillMode: Picture.Crop
    source: Qt.resolvedUrl("../Art/Scenery.svg")
}
