import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Xianyun
import "Kit"

SheetPage {
    title: "炼器"

    Label {
        Layout.fillWidth: true
        color: Theme.paleGold
        horizontalAlignment: Text.AlignHCenter
        objectName: "txtLevel"
    }
    Group {
        Layout.fillHeight: false
        objectName: "mat"

        Heading {
            text: "材料"
        }
        Caption {
            text: "每份材料化作一条词条；点击已放入的材料可取回"
        }
        List {
            Layout.maximumHeight: 500
            columns: 4
            followsEnd: true
            objectName: "list"
            spacing: 16

            template: T.Button {
                id: slot

                focusPolicy: Qt.NoFocus
                implicitHeight: 200

                Box {
                    anchors.fill: parent
                    color: slot.down ? Theme.night : slot.hovered ? Theme.panelLight : Theme.well
                    radius: Theme.radius
                    rimColor: Theme.dimGold
                }
                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 116
                    objectName: "icon"
                    width: 116
                    y: 16
                }
                Label {
                    font.pixelSize: 34
                    fontSizeMode: Text.HorizontalFit
                    horizontalAlignment: Text.AlignHCenter
                    minimumPixelSize: 28
                    objectName: "txtName"
                    width: parent.width - 2 * x
                    x: 8
                    y: 140
                }
                Label {
                    anchors.centerIn: parent
                    color: Theme.gold
                    font.pixelSize: 96
                    objectName: "txtAdd"
                    text: "+"
                }
            }
        }
    }
    Group {
        objectName: "result"

        Heading {
            text: "预估"
        }
        PaperList {
            objectName: "listContent"

            template: ValueRow {}
        }
    }
    Button {
        isPrimary: true
        objectName: "btnForge"
        text: "锻造"
    }
}
