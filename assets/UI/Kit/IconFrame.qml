import QtQuick
import Xianyun

// A dark, gold-rimmed tile around the picture "icon".
Box {
    id: frame

    property int size: 108
    property alias source: picture.source
    property alias pictureName: picture.objectName

    rimColor: Theme.gold
    color: Theme.well
    implicitHeight: size
    implicitWidth: size
    radius: Theme.radius

    Picture {
        id: picture

        anchors.fill: parent
        anchors.margins: frame.size * 0.08
        objectName: "icon"
    }
}
