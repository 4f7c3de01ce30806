pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts

// A list widget, "btns", of buttons that share one line. The first is primary unless `hasPrimary` is off.
Item {
    id: list

    property bool hasPrimary: true
    readonly property Item content: line
    property Component template: Button {
        isPrimary: list.hasPrimary && line.children[0] === this
    }

    Layout.fillWidth: true
    implicitHeight: line.implicitHeight
    objectName: "btns"

    Line {
        id: line

        width: parent.width
    }
}
