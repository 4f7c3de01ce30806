import QtQuick
import QtQuick.Layouts
import "Kit"

PopupPage {
    panelName: ""
    title: "突破成功"
    titleBar.objectName: ""

    Label {
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: 20
        color: Theme.paleGold
        font.letterSpacing: 10
        font.pixelSize: 84
        objectName: "txtState"
    }
    PaperList {
        emptyText: "境界更进一步"
        isPaper: false
        objectName: "listContent"

        template: Item {
            id: row

            implicitHeight: 76

            Caption {
                font.pixelSize: 34
                height: row.height
                objectName: "lblName"

                Figure {
                    objectName: "text1"
                    x: arrow.x - width - 8
                }
                Glyph {
                    id: arrow

                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.gold
                    name: "Chevron"
                    rotation: -90
                    size: 32
                    x: after.x - width - 8
                }
                Figure {
                    id: after

                    color: Qt.lighter(Theme.jade, 1.4)
                    horizontalAlignment: Text.AlignLeft
                    objectName: "text2"
                    x: row.width - width
                }
            }
        }
    }

    component Figure: Label {
        font.pixelSize: 34
        height: parent.height
        horizontalAlignment: Text.AlignRight
        width: 220
    }
}
