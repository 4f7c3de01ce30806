import QtQuick
import "Kit"

ListPage {
    emptyText: "尚未习得技能"
    hasHelp: true
    title: "技能"

    template: NameRow {
        detailName: "txtState"

        Glyph {
            color: Theme.paleInk
            name: "Chevron"
            rotation: -90
            size: 36
        }
    }
}
