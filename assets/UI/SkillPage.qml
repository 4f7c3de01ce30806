import QtQuick
import "Kit"

ListPage {
    emptyText: "尚未习得技能"
    hasHelp: true
    title: "技能"

    template: LoreRow {
        source: Qt.resolvedUrl("../Atlas/Icon/slip_gold.svg")
    }
}
