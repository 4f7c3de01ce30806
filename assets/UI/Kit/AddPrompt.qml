import QtQuick

// A plus and a few words in the middle of an empty slot.
Row {
    property alias text: label.text

    anchors.centerIn: parent
    spacing: 16

    Glyph {
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.gold
        name: "Plus"
    }
    Caption {
        id: label

        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: Theme.bodySize
    }
}
