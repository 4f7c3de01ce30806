import QtQuick
import QtQuick.Layouts
import Xianyun

// A sheet of rice paper, or with `isPaper: false` a dark well. It stacks its children from the top.
Box {
    id: surface

    default property alias items: column.data
    property bool isPaper: true
    property int padding: 28
    property alias spacing: column.spacing

    Layout.fillWidth: true
    color: isPaper ? Theme.paper : Theme.well
    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.radius
    rimColor: isPaper ? Theme.paper : Theme.rule

    Picture {
        anchors.bottom: parent.bottom
        height: width / 3
        source: Qt.resolvedUrl("../Art/InkWash.svg")
        visible: surface.isPaper && surface.height > 600
        width: parent.width
    }
    ColumnLayout {
        id: column

        height: Math.min(surface.height - 2 * y, Layout.maximumHeight)
        spacing: Theme.gap
        width: surface.width - 2 * x
        x: surface.padding
        y: surface.padding
    }
}
