import QtQuick
import QtQuick.Layouts
import "Kit"

SheetPage {
    // Names are inked for paper and counts are white or red, so the count gets a dark plate.
    component ItemRow: ListRow {
        implicitHeight: 100

        IconFrame {
            size: 80
        }
        Label {
            Layout.fillWidth: true
            objectName: "txtName"
        }
        Plate {
            Layout.minimumWidth: 130
            Layout.preferredHeight: 60
            color: Theme.night
            fontSize: Theme.bodySize
            labelName: "txtCount"
        }
    }
    component Figure: ValueRow {
        Layout.preferredWidth: 100
        hasRule: false
        labelName: ""
        valueName: "txtCount"
    }

    title: "炼丹"

    Line {
        z: 1

        Dropdown {
            Layout.fillWidth: false
            Layout.preferredWidth: 290
        }
        Label {
            Layout.fillWidth: true
            color: Theme.paleGold
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignRight
            minimumPixelSize: 28
            objectName: "txtLevel"
        }
    }
    List {
        Layout.fillHeight: false
        Layout.preferredHeight: 180
        columns: 3
        objectName: "formulas"
        padding: 3
        spacing: 16

        template: Chip {}
    }
    Group {
        Layout.fillHeight: true
        objectName: "info"

        Surface {
            Layout.fillHeight: true
            spacing: 12

            Heading {
                text: "所需材料"
            }
            List {
                Layout.preferredHeight: 300
                objectName: "mats"

                template: ItemRow {}
            }
            Heading {
                text: "炼制所得"
            }
            List {
                Layout.preferredHeight: 200
                objectName: "rewards"

                template: ItemRow {}
            }
        }
        Group {
            Layout.fillHeight: false
            Layout.preferredHeight: 196
            objectName: "bottom"
            spacing: 8

            Line {
                Layout.leftMargin: 28
                Layout.rightMargin: 28
                spacing: 76

                Figure {
                    label: "成功率"
                    objectName: "lblRate"
                }
                Figure {
                    label: "炼丹经验"
                    objectName: "lblExp"
                }
            }
            Line {
                Button {
                    objectName: "btnMultiMake"
                    text: "批量炼制"
                }
                Button {
                    isPrimary: true
                    objectName: "btnMake"
                    text: "炼制"
                }
            }
        }
        Caption {
            Layout.fillWidth: true
            Layout.preferredHeight: 196
            font.pixelSize: Theme.bodySize
            horizontalAlignment: Text.AlignHCenter
            objectName: "unLearn"
            text: "尚未学会此丹方"
            visible: false
        }
    }
}
