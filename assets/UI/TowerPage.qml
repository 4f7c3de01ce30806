import QtQuick
import QtQuick.Layouts
import Xianyun
import "Kit"

SheetPage {
    hasHelp: true

    PaperList {
        columns: 2
        objectName: "list"
        spacing: 16

        template: ListRow {
            implicitHeight: 188

            IconFrame {
                size: 132

                // Dims a formation that has been beaten.
                Box {
                    anchors.fill: parent
                    color: Theme.shade
                    objectName: "seal"
                    radius: Theme.radius

                    Glyph {
                        anchors.centerIn: parent
                        color: Theme.paleGold
                        name: "Tick"
                        size: 80
                    }
                }
            }
            Group {
                spacing: 8

                Label {
                    Layout.fillWidth: true
                    font.pixelSize: Theme.headingSize
                    objectName: "txtName"
                }
                Caption {
                    font.pixelSize: 34
                    objectName: "txtState"
                }
            }
        }
    }
    Group {
        Layout.fillHeight: false
        objectName: "bottom"

        List {
            Layout.fillHeight: false
            objectName: "strList"
            padding: 12
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: next.height

            Caption {
                anchors.centerIn: parent
                font.pixelSize: 34
                text: "云深不知处，一步一重天"
                visible: !next.visible
            }
            Button {
                id: next

                isPrimary: true
                objectName: "btnNext"
                text: "前往下一层"
                width: parent.width
            }
        }
    }
}
