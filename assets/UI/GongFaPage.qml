import QtQuick
import "Kit"

ListPage {
    emptyText: "尚未习得功法"
    title: "功法"

    template: NameRow {
        detailName: "txtState"
    }
}
