import QtQuick
import QtQuick.Layouts
import "Kit"

PopupPage {
    hasHelp: true

    List {
        Layout.fillHeight: false
        objectName: "base"
        padding: 12
    }
    Heading {
        text: "功法属性"
    }
    PaperList {
        emptyText: "不提供属性"
        isPaper: false
        objectName: "attrs"

        template: ValueRow {}
    }
    ButtonList {}
}
