import QtQuick

// A list on its own sheet of paper, or with `isPaper: false` in a dark well.
List {
    id: list

    property bool isPaper: true

    emptyText: "空空如也"
    padding: 28
    template: NameRow {}

    data: Surface {
        anchors.fill: parent
        isPaper: list.isPaper
        z: -1
    }
}
