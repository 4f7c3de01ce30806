import QtQuick
import "Kit"

BulkListPage {
    actionText: "放生"
    emptyText: "尚无灵兽,可在[坊市]-[灵石商人]处购得"
    note: "在[战斗]-[备战]中上阵，灵兽才会助战"
    title: "灵兽"

    template: NameRow {
        detailName: "txtState"
        hasIcon: true
        hasToggle: true
    }
}
