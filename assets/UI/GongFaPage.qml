import QtQuick
import "Kit"

ListPage {
    emptyText: "尚未习得功法"
    title: "功法"

    template: LoreRow {
        source: Qt.resolvedUrl("../Atlas/Icon/book_blue.svg")
    }
}
