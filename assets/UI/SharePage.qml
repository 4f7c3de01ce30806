import QtQuick
import "Kit"

ListPage {
    emptyText: "还没有收到道友的刻印"
    hasHelp: true
    title: "刻印"

    template: NameRow {
        hasIcon: true
    }

    Line {
        objectName: "btns"

        Button {
            objectName: "btnShare"
            text: "分享"
        }
        Button {
            isPrimary: true
            objectName: "btnReceive"
            text: "接收"
        }
    }
}
