import QtQuick
import QtQuick.Layouts
import "Kit"

FighterPage {
    attrColumns: 1

    attrItems: Caption {
        Layout.alignment: Qt.AlignRight
        Layout.rightMargin: 28
        text: "基础+<font color='#F3C834'>(种族)</font>+<font color='#00BB00'>(资质)</font>"
        textFormat: Text.StyledText
    }
    panels: Group {
        objectName: "aptitude"
        visible: false

        PaperList {
            isPaper: false
            objectName: "list"

            template: ListRow {
                hoverEnabled: false

                Label {
                    Layout.preferredWidth: 240
                    objectName: "txtName"
                }
                Bar {
                    color: Theme.rule
                }
                Label {
                    Layout.preferredWidth: 80
                    horizontalAlignment: Text.AlignRight
                    objectName: "txtValue"
                }
            }
        }
    }
    titleItems: CheckBox {
        Layout.leftMargin: -Theme.gap
        objectName: "togLock"
        text: "锁定"
    }

    Group {
        Layout.fillHeight: false
        objectName: "bommon"

        ValueRow {
            Layout.leftMargin: 28
            Layout.rightMargin: 28
            hasRule: false
            label: "修为"
            labelName: "lblExp"
            padding: 4
        }
        ButtonList {}
    }
}
