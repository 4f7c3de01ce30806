import QtQuick

// A popup as tall as its children: the "mask", and the panel "content/<panelName>" with its title bar.
// With `panelName: ""` the children lie right under "content".
Item {
    id: page

    default property alias items: panel.items
    property alias panelName: panel.objectName
    property alias title: titleBar.text
    property alias hasHelp: titleBar.hasHelp
    property alias titleBar: titleBar
    property alias titleItems: titleBar.items
    property alias shade: shade
    property int minimumHeight: 0
    property int maximumHeight: 1380
    readonly property real panelHeight: box.height
    // Where the panel's top lies; it is centred unless a page that shares the screen says otherwise.
    property real panelTop: (height - panelHeight) / 2

    anchors.fill: parent

    Shade {
        id: shade
    }
    Item {
        id: box

        anchors.horizontalCenter: parent.horizontalCenter
        // Even at its tallest, its title stays clear of the common tip.
        height: Math.max(page.minimumHeight, Math.min(panel.implicitHeight, page.maximumHeight))
        objectName: "content"
        width: 920
        y: page.panelTop

        Panel {
            id: panel

            anchors.fill: parent
            objectName: "common"
            topPadding: 28

            TitleBar {
                id: titleBar
            }
        }
    }
}
