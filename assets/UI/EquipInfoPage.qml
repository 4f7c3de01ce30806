import QtQuick
import QtQuick.Layouts
import "Kit"

Item {
    anchors.fill: parent

    Shade {}
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: content.bottom
        anchors.topMargin: 30
        objectName: ""
        text: "点击空白处关闭"
    }
    Item {
        id: content

        anchors.centerIn: parent
        height: Math.min(panel.implicitHeight, 1500)
        objectName: "content"
        width: 920

        Panel {
            id: panel

            anchors.fill: parent
            objectName: "equip"

            Group {
                objectName: "top"
                spacing: 0

                Line {
                    Layout.bottomMargin: 16
                    Layout.leftMargin: 12

                    Label {
                        Layout.fillWidth: true
                        font.pixelSize: Theme.titleSize
                        objectName: "txtName"
                    }
                    CheckBox {
                        objectName: "togLock"
                        text: "锁定"
                    }
                }
                Flourish {
                    Layout.fillWidth: true
                }
                Group {
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    spacing: 0

                    ValueRow {
                        label: "类型:"
                        labelName: "type"
                    }
                    ValueRow {
                        hasRule: false
                        label: "等阶:"
                        labelName: "grade"
                    }
                }
            }
            Group {
                objectName: "attr"

                PaperList {
                    emptyText: "没有词条"
                    isPaper: false
                    objectName: "listContent"

                    template: ValueRow {}
                }
                ValueRow {
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    hasRule: false
                    label: "精炼所需法宝碎片:"
                    labelName: "lblMat"
                }
            }
            ButtonList {}
        }
    }
}
