import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import "Kit"

Item {
    anchors.fill: parent

    // This popup has no close button, so the mask is the words that say how to leave, and the shade acts for it.
    Shade {
        objectName: ""

        onClicked: mask.clicked()
    }
    T.Button {
        id: mask

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: content.bottom
        focusPolicy: Qt.NoFocus
        height: 110
        objectName: "mask"
        width: 400

        Plate {
            anchors.centerIn: parent
            text: "点击空白处关闭"
        }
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
