import QtQuick
import "Kit"

PopupPage {
    panelName: "shop1"

    List {
        objectName: "listContent"
        padding: 24
        spacing: 12

        template: Item {
            implicitHeight: line.height

            Paragraph {
                id: line

                horizontalAlignment: Text.AlignHCenter
                objectName: "lblName"
                width: parent.width
            }
        }
    }
    Group {
        objectName: "bottom"
        spacing: 28

        Stepper {
            hasAll: true
        }
        Button {
            isPrimary: true
            objectName: "btnConfirm"
            text: "确定"
        }
    }
}
