import QtQuick
import QtQuick.Layouts
import "Kit"

PopupPage {
    panelName: "shop1"
    titleBar.labelName: "txtName"
    titleBar.objectName: ""

    List {
        objectName: "listContent"
        padding: 12

        template: ValueRow {
            valueIndent: 200
        }
    }
    Stepper {}
    Label {
        Layout.fillWidth: true
        Layout.margins: 8
        horizontalAlignment: Text.AlignHCenter
        objectName: "txtPrice"
    }
    Button {
        isPrimary: true
        objectName: "btnBuy"
        text: "购买"
    }
}
