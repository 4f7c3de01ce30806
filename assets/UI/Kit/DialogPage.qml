import QtQuick
import QtQuick.Layouts

// A question: "content/bg" with "txtTitle", the children, and "btnCancel" beside "btnConfirm".
PopupPage {
    default property alias body: body.data

    panelName: "bg"
    titleBar.hasClose: false
    titleBar.labelName: "txtTitle"
    titleBar.objectName: ""

    items: [
        Group {
            id: body

            Layout.bottomMargin: 24
            Layout.topMargin: 24
        },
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
    ]
}
