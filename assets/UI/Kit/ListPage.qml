import QtQuick

// A full page of "content/tabs" over the paper list "content/items". Children go under the list.
SheetPage {
    property alias template: list.template
    property alias hasTabs: tabs.visible
    property alias emptyText: list.emptyText
    property alias isPaper: list.isPaper

    Tabs {
        id: tabs

        isPaper: list.isPaper
    }
    PaperList {
        id: list

        objectName: "items"
    }
}
