import QtQuick
import "Kit"

PopupPage {
    panelName: ""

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
