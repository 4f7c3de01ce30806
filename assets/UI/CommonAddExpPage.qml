import QtQuick
import QtQuick.Layouts
import "Kit"

PopupPage {
    minimumHeight: 1000
    panelName: ""

    PaperList {
        allowsNone: true
        isPaper: false
        objectName: "items"

        template: NameRow {
            checkable: true
        }
    }
    EmptyNote {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 220
        objectName: "empty"
        text: "背包里没有培养丹"
    }
    Group {
        Layout.fillHeight: false
        objectName: "bottom"

        Slider {}
        Paragraph {
            Layout.preferredHeight: 110
            horizontalAlignment: Text.AlignHCenter
            objectName: "txtContent"
        }
        Line {
            Button {
                objectName: "btnCancel"
                text: "取消"
            }
            Button {
                isPrimary: true
                objectName: "btnConfirm"
                text: "确定"
            }
        }
    }
}
