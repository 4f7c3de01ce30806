import QtQuick
import "Kit"

PopupPage {
    // Set by the page: a menu that sits on the hub lets a tap beside it go on to the hub.
    property bool passesTaps: false

    panelName: ""
    shade.passesTaps: passesTaps

    List {
        columns: 2
        objectName: "list"
        padding: 24
        spacing: 24

        template: Button {
            implicitHeight: 132
        }
    }
}
