import QtQuick
import QtQuick.Layouts
import "Kit"

SheetPage {
    fitsContent: true
    title: "功法"
    titleBar.objectName: ""

    Line {
        objectName: "name"

        Label {
            Layout.fillWidth: true
            font.pixelSize: Theme.headingSize
            objectName: "txtName"
        }
        Caption {
            objectName: "txtState"
        }
    }
    Surface {
        isPaper: false
        objectName: "base"

        Group {
            objectName: "list"
            spacing: 0

            Repeater {
                model: [["txtQuality", "品质:"], ["txtLimitLv", "修炼等级:"], ["txtMaxLv", "最大等级:"], ["txtCurLv", "当前等级:"], ["txtCurExp", "修炼进度:"]]

                ValueRow {
                    required property var modelData

                    label: modelData[1]
                    labelName: modelData[0]
                    value: "—"
                }
            }
        }
    }
}
