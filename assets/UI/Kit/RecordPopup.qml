import QtQuick
import QtQuick.Layouts

// The popup of one record. Under "content/common": the title bar, "icon/icon", the description "txtDes",
// the label-and-value list "listContent", any children, and the buttons "btns".
PopupPage {
    id: popup

    default property alias extraItems: extras.data
    property bool hasIcon: false
    property bool hasDescription: true
    property alias description: description.text
    property alias listName: list.objectName

    items: [
        Line {
            Layout.margins: 12
            spacing: 32
            visible: popup.hasIcon || popup.hasDescription

            IconFrame {
                Layout.alignment: Qt.AlignTop
                objectName: "icon"
                size: 180
                visible: popup.hasIcon
            }
            ScrollText {
                id: description

                Layout.alignment: Qt.AlignTop
            }
        },
        List {
            id: list

            objectName: "listContent"
            padding: 12
        },
        Group {
            id: extras

            visible: children.length > 0
        },
        ButtonList {}
    ]
}
