pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Xianyun

// The gold-rimmed lacquer panel. It stacks its children from the top and is as tall as they ask.
Box {
    id: panel

    default property alias items: column.data
    property alias spacing: column.spacing
    property int topPadding: Theme.margin
    readonly property int bottomPadding: Theme.margin + 4
    readonly property bool isPaper: false

    rimColor: Theme.gold
    color: Theme.panel
    implicitHeight: column.implicitHeight + topPadding + bottomPadding
    implicitWidth: 920
    radius: Theme.radius

    // Keeps taps on the panel from reaching the shade behind it.
    MouseArea {
        anchors.fill: parent
    }
    // Being opaque, this spares the renderer whatever moves under the panel.
    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.radius
        color: panel.color
    }
    Box {
        anchors.fill: parent
        anchors.margins: 10
        rimColor: Theme.dimGold
    }
    Repeater {
        model: 4

        Glyph {
            required property int index

            color: Theme.gold
            name: "Corner"
            rotation: 90 * index
            size: 44
            x: index === 0 || index === 3 ? 4 : panel.width - width - 4
            y: index < 2 ? 4 : panel.height - height - 4
        }
    }
    ColumnLayout {
        id: column

        // Children that cannot grow stay at the top, where a taller column would spread them out.
        height: Math.min(panel.height - panel.topPadding - panel.bottomPadding, Layout.maximumHeight)
        spacing: Theme.gap
        width: panel.width - 2 * x
        x: Theme.margin
        y: panel.topPadding
    }
}
