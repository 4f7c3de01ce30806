import QtQuick
import QtQuick.Layouts
import Xianyun

// A progress bar widget, "progress", whose fill is the child "value". Children lie over the fill.
Box {
    id: bar

    // The filled share, set by the widget.
    property real fraction: 1
    property color fillColor: Theme.gold

    Layout.fillWidth: true
    color: Theme.night
    implicitHeight: 24
    implicitWidth: 240
    objectName: "progress"
    radius: 6

    Box {
        color: bar.fillColor
        height: parent.height
        objectName: "value"
        radius: bar.radius
        width: parent.width * Math.max(0, Math.min(1, bar.fraction))
    }
}
