import QtQuick
import QtQuick.Layouts

// The title of a section: a diamond, the words and a line to the right edge.
RowLayout {
    id: heading

    property alias text: label.text
    property alias labelName: label.objectName

    Layout.fillHeight: false
    Layout.fillWidth: true
    spacing: 14

    Glyph {
        color: label.liesOnPaper ? Theme.cinnabar : Theme.gold
        name: "Diamond"
        size: 26
    }
    Label {
        id: label

        Layout.maximumWidth: 760
        color: liesOnPaper ? Theme.ink : Theme.paleGold
        font.pixelSize: Theme.headingSize
    }
    Rule {}
}
