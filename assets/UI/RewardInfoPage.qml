import QtQuick
import "Kit"

PopupPage {
    panelName: ""
    title: "获得奖励"

    PaperList {
        emptyText: "一无所获"
        isPaper: false
        objectName: "rewards"

        template: NameRow {
            enabled: false
        }
    }
}
