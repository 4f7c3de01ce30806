import QtQuick
import QtQuick.Layouts
import "Kit"

PopupPage {
    panelName: ""
    title: seedlings.visible ? "选择幼苗" : "灵植"

    Group {
        id: seedlings

        objectName: "list"

        PaperList {
            Layout.minimumHeight: 560
            emptyText: "没有幼苗,可去坊市购买"
            isPaper: false
            objectName: "items"
        }
    }
    Group {
        objectName: "operation"

        IconFrame {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            size: 200
        }
        Label {
            Layout.fillWidth: true
            color: Theme.paleGold
            font.pixelSize: Theme.headingSize
            horizontalAlignment: Text.AlignHCenter
            objectName: "txtName"
        }
        Line {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false

            Caption {
                font.pixelSize: Theme.bodySize
                text: "距离成熟"
                visible: time.visible
            }
            Label {
                id: time

                objectName: "txtTime"
            }
        }
        Line {
            Layout.topMargin: 16

            Button {
                objectName: "btnDelete"
                text: "铲除"
            }
            Button {
                isPrimary: true
                objectName: "btnAddSpeed"
                text: "加速"
            }
            Button {
                isPrimary: true
                objectName: "btnCollect"
                text: "收获"
            }
        }
    }
}
