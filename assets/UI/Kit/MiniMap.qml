import QtQuick
import Xianyun

// A `MapGrid` of buttons with "txtName", whose middle is marked as where the player stands.
MapGrid {
    spaceX: 208
    spaceY: 120

    nodeTemplate: Button {
        font.pixelSize: 32
        height: 84
        labelName: "txtName"
        width: 168
    }

    Box {
        anchors.centerIn: parent
        color: Theme.cinnabar
        height: 104
        radius: 20
        width: 188
        z: -1
    }
}
