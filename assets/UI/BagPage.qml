import QtQuick
import "Kit"

ListPage {
    hasHelp: true
    title: "背包"

    template: NameRow {
        hasIcon: true
    }
}
