pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts

// A tab list widget, "tabs". Paper tabs sit right on the paper that follows them in the column.
Item {
    id: tabs

    property bool isPaper: true
    readonly property bool isExclusive: true
    readonly property Item content: line
    property Component template: Tab {
        isPaper: tabs.isPaper
    }

    Layout.fillWidth: true
    implicitHeight: Theme.touch - (isPaper ? Theme.gap : 0)
    objectName: "tabs"

    Line {
        id: line

        spacing: 8
        // A lone tab does not spread over the whole sheet.
        width: Math.min(parent.width, visibleChildren.length * 320)
    }
}
