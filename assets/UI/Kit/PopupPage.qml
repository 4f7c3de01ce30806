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
    property int minimumHeight: 0

    anchors.fill: parent

    Shade {}
    Item {
        anchors.centerIn: parent
        // Even at its tallest, its title stays clear of the common tip.
        height: Math.max(page.minimumHeight, Math.min(panel.implicitHeight, 1380))
        objectName: "content"
        width: 920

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
