import QtQuick
import Xianyun

// A word or a single character on a stamp of `color`.
Box {
    id: seal

    property alias text: label.text
    property alias labelName: label.objectName
    property int size: 64

    color: Theme.cinnabar
    implicitHeight: size
    implicitWidth: Math.max(size, label.implicitWidth + size * 0.4)
    radius: 8

    Label {
        id: label

        anchors.centerIn: parent
        color: Theme.moon
        font.pixelSize: seal.size * 0.54
    }
}
