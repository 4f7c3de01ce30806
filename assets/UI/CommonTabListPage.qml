import QtQuick
import QtQuick.Layouts
import "Kit"

PopupPage {
    minimumHeight: 1300
    panelName: "list"
    titleBar.labelName: "txtTitle"
    titleBar.objectName: ""

    Tabs {
        isPaper: false
    }
    PaperList {
        // The popup keeps its height from tab to tab.
        Layout.preferredHeight: 0
        isPaper: false
        objectName: "items"
    }
}
