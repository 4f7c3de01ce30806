import QtQuick
import QtQuick.Layouts

// A gold line with a diamond in its middle.
RowLayout {
    Layout.fillHeight: false
    Layout.fillWidth: true
    spacing: 12

    Rule {
        color: Theme.dimGold
    }
    Glyph {
        color: Theme.gold
        name: "Diamond"
        size: 20
    }
    Rule {
        color: Theme.dimGold
    }
}
