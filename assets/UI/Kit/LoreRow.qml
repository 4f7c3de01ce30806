import QtQuick
import QtQuick.Layouts

// A row of something learned: one picture for all rows, "txtName", the remark "txtState" and a chevron.
ListRow {
    property alias source: frame.source

    IconFrame {
        id: frame

        size: 92
    }
    Label {
        Layout.fillWidth: true
        objectName: "txtName"
    }
    Caption {
        font.pixelSize: 34
        objectName: "txtState"
    }
    Glyph {
        color: Theme.paleInk
        name: "Chevron"
        rotation: -90
        size: 36
    }
}
