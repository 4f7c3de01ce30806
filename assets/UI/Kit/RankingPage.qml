import QtQuick
import QtQuick.Layouts
import Xianyun

// A sheet of ranked players, "list", whose rows have "index/txtIndex", "txtName" and "txtState".
// Children go into "bottom".
SheetPage {
    default property alias bottomItems: bottom.data

    items: [
        PaperList {
            emptyText: "榜上还没有人"
            objectName: "list"

            template: ListRow {
                Box {
                    readonly property bool isPaper: Number(place.text) > 3

                    color: isPaper ? Theme.paperRule : Theme.panel
                    implicitHeight: 76
                    implicitWidth: Math.max(76, place.implicitWidth + 24)
                    objectName: "index"
                    radius: 38
                    rimColor: isPaper ? Theme.paperRule : Theme.gold

                    Label {
                        id: place

                        anchors.centerIn: parent
                        font.pixelSize: 34
                        objectName: "txtIndex"
                    }
                }
                Label {
                    Layout.fillWidth: true
                    maximumLineCount: 1
                    objectName: "txtName"
                }
                Caption {
                    text: "积分"
                }
                Label {
                    Layout.minimumWidth: 100
                    horizontalAlignment: Text.AlignRight
                    objectName: "txtState"
                }
            }
        },
        Group {
            id: bottom

            Layout.fillHeight: false
            objectName: "bottom"

            // Kept for scripts that look these paths up; neither is ever shown.
            Button {
                objectName: "btnNext"
                visible: false
            }
            List {
                objectName: "strList"
                visible: false
            }
        }
    ]
}
