import QtQuick
import "Kit"

PopupPage {
    minimumHeight: 900
    panelName: "list"
    titleBar.labelName: "txtTitle"
    titleBar.objectName: ""

    PaperList {
        isPaper: false
        objectName: "items"
    }
}
