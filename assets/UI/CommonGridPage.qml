import QtQuick
import "Kit"

PopupPage {
    panelName: ""
    // A menu: a tap beside it is meant for what lies under it.
    shade.passesTaps: true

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
