import QtQuick

// A full page: the "mask", and the panel "content" with its title bar. Children follow the title bar.
Item {
    id: page

    default property alias items: panel.items
    property alias title: titleBar.text
    property alias hasHelp: titleBar.hasHelp
    property alias titleBar: titleBar
    property alias titleItems: titleBar.items
    // A page with little on it can be only as tall as its children.
    property bool fitsContent: false
    // Where the panel's top lies; it is centred unless a page that shares the screen says otherwise.
    property real panelTop: (height - panel.height) / 2

    anchors.fill: parent

    Shade {}
    Panel {
        id: panel

        anchors.horizontalCenter: parent.horizontalCenter
        height: page.fitsContent ? Math.min(implicitHeight, 1580) : 1580
        objectName: "content"
        topPadding: 28
        width: 1008
        y: page.panelTop

        TitleBar {
            id: titleBar
        }
    }
}
