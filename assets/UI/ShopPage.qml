import QtQuick
import QtQuick.Layouts
import "Kit"

SheetPage {
    title: "坊市"

    Tabs {
        isPaper: false
        objectName: "tab"

        template: Chip {}
    }
    Group {
        Layout.fillHeight: true
        objectName: "content"
        spacing: 0

        Tabs {
            isPaper: false
            objectName: "tab"
        }
        PaperList {
            isPaper: false
            objectName: "items"

            template: NameRow {
                hasIcon: true
            }
        }
    }
}
