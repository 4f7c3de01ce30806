import QtQuick
import "Kit"

BulkListPage {
    actionText: "分解"
    emptyText: "尚无法宝,可在[生活]-[炼器]中炼制"
    title: "法宝"

    template: NameRow {
        detail: "已装备"
        detailName: "txtState"
        hasToggle: true
    }
}
