import QtQuick
import QtQuick.Layouts
import "Kit"

ListPage {
    emptyText: "天下尚无宗门"
    hasHelp: true
    hasTabs: false
    title: "势力"

    template: ListRow {
        Seal {
            color: Theme.jade
            objectName: "icon_zheng"
            text: "正"
        }
        Seal {
            objectName: "icon_mo"
            text: "魔"
        }
        Label {
            Layout.fillWidth: true
            objectName: "txtName"
        }
        Label {
            objectName: "txtLv"
        }
    }
}
