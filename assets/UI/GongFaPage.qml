import QtQuick
import QtQuick.Layouts
import "Kit"

ListPage {
    emptyText: "尚未习得功法"
    title: "功法"

    template: LoreRow {
        source: Qt.resolvedUrl("../Atlas/Icon/book_blue.svg")
    }

    Caption {
        Layout.alignment: Qt.AlignHCenter
        text: "装备后属性才生效；在[角色]中[修炼]可提升进度"
    }
}
