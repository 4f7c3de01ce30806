import QtQuick
import QtQuick.Layouts
import "Kit"

SheetPage {
    title: "坊市"

    Line {
        Layout.leftMargin: 8

        Seal {
            text: "灵石商人"
        }
        Caption {
            Layout.fillWidth: true
            font.pixelSize: 34
            text: "丹方秘籍、幼苗兽蛋，道友随意看。"
        }
    }
    Tabs {
        isPaper: false
        objectName: "tab"

        template: Chip {}
    }
    Group {
        Layout.fillHeight: true
        objectName: "content"
        spacing: 0

        Tabs {
            isPaper: false
            objectName: "tab"
        }
        PaperList {
            isPaper: false
            objectName: "items"

            template: NameRow {
                hasIcon: true
            }
        }
    }
}
