import QtQuick
import QtQuick.Layouts

// A list page with tick boxes: "content/context/list" under its "top/toggle", and "content/bottom/btnAllDec".
SheetPage {
    property alias template: list.template
    property alias emptyText: list.emptyText
    property alias actionText: action.text
    // A quiet line under the list.
    property alias note: note.text

    hasHelp: true

    Tabs {}
    Group {
        objectName: "context"

        PaperList {
            id: list

            objectName: "list"

            Item {
                height: 100
                objectName: "top"
                width: parent.width

                CheckBox {
                    text: "全选"
                    x: 14
                    y: 14
                }
                Rule {
                    anchors.bottom: parent.bottom
                    color: Theme.gold
                    width: parent.width
                }
            }
        }
    }
    Caption {
        id: note

        Layout.alignment: Qt.AlignHCenter
        visible: text !== ""
    }
    Line {
        objectName: "bottom"

        Button {
            id: action

            isPrimary: true
            objectName: "btnAllDec"
        }
    }
}
