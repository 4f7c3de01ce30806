import QtQuick
import QtQuick.Layouts
import "Kit"

ListPage {
    emptyText: "尚未习得技能"
    hasHelp: true
    title: "技能"

    template: LoreRow {
        source: Qt.resolvedUrl("../Atlas/Icon/slip_gold.svg")
    }

    Caption {
        Layout.alignment: Qt.AlignHCenter
        text: "在[角色]-[技能]中装备，战斗时才会施展"
    }
}
