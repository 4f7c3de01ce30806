import QtQuick
import QtQuick.Layouts
import "Kit"

PopupPage {
    panelName: ""
    title: "突破"
    titleBar.objectName: ""

    Group {
        Layout.margins: 12
        objectName: "list"
        spacing: 0

        ValueRow {
            label: "当前境界"
            labelName: ""
            objectName: "txtCurLevel"
        }
        ValueRow {
            label: "当前修为"
            labelName: ""
            objectName: "txtCurExp"
        }
        ValueRow {
            label: "成功几率"
            labelName: ""
            objectName: "txtProba"
        }
    }
    SlotButton {
        objectName: "btnItem"

        Label {
            anchors.fill: parent
            anchors.margins: Theme.gap
            font.pixelSize: Theme.headingSize
            horizontalAlignment: Text.AlignHCenter
            objectName: "txtName"
        }
        AddPrompt {
            objectName: "txtAdd"
            text: "添加突破道具"
        }
    }
    Caption {
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: 8
        text: "无论成败，修为与道具都会消耗"
    }
    Button {
        isPrimary: true
        objectName: "btnUp"
        text: "突破"
    }
}
