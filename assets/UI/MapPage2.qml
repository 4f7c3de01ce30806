import QtQuick
import QtQuick.Layouts
import "Kit"

SheetPage {
    title: "地图"

    Group {
        objectName: "context"

        PaperList {
            objectName: "list"

            template: ListRow {
                implicitHeight: 124

                Label {
                    Layout.fillWidth: true
                    font.pixelSize: Theme.headingSize
                    objectName: "txtName"
                }
                Seal {
                    labelName: "txtState"
                    opacity: text ? 1 : 0
                    size: 58
                }
                Caption {
                    text: "等级"
                }
                Label {
                    Layout.preferredWidth: 140
                    horizontalAlignment: Text.AlignRight
                    objectName: "txtLv"
                }
            }
        }
    }
}
