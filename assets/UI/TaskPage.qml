import QtQuick
import "Kit"

ListPage {
    emptyText: "今日无事，且去修行"
    hasTabs: false
    title: "任务"

    template: NameRow {
        detailName: "txtState"
        implicitHeight: 124

        Glyph {
            color: Theme.paleInk
            name: "Chevron"
            rotation: -90
            size: 36
        }
    }
}
