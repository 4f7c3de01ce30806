import QtQuick
import Xianyun

// A dark plate that keeps a line of text readable over the scenery. It grows with the text, and at
// its full width narrows the letters a little before it cuts any off.
Box {
    id: plate

    property alias text: label.text
    property alias labelName: label.objectName
    property alias fontSize: label.font.pixelSize
    property int maximumWidth: 900
    readonly property bool isPaper: false

    color: Theme.plate
    implicitHeight: label.implicitHeight + 8
    implicitWidth: Math.min(maximumWidth, label.implicitWidth + 20)
    radius: 8

    Label {
        id: label

        anchors.centerIn: parent
        font.pixelSize: 28
        objectName: "txtName"
        width: (plate.maximumWidth - 12) / 0.75
        horizontalAlignment: Text.AlignHCenter

        transform: Scale {
            origin.x: label.width / 2
            // In steps, since the renderer keeps a set of glyphs for each scale.
            xScale: Math.min(1, Math.max(0.75, Math.floor(8 * (plate.maximumWidth - 12) / label.implicitWidth) / 8))
        }
    }
}
