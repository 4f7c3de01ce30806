import QtQuick
import Xianyun

// A short message on a dark band; the words are the child "text".
Box {
    property alias label: label

    rimColor: Theme.dimGold
    color: "#f20b1117"
    height: label.height + 36
    radius: Theme.radius
    width: label.width + 96

    Label {
        id: label

        anchors.centerIn: parent
        horizontalAlignment: Text.AlignHCenter
        objectName: "text"
        width: Math.min(measure.implicitWidth + 2, 860)
        wrapMode: Text.Wrap
    }
    // The width of the words on one line, which a wrapping text cannot ask of itself.
    Text {
        id: measure

        font: label.font
        text: label.text
        textFormat: label.textFormat
        visible: false
    }
}
