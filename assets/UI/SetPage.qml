import QtQuick
import QtQuick.Layouts
import "Kit"

SheetPage {
    // A title over its explanation, and the button "btn".
    component Offer: Line {
        property alias title: title.text
        property alias hint: hint.text
        property alias action: button.text

        Group {
            spacing: 6

            Label {
                id: title

                Layout.fillWidth: true
            }
            Caption {
                id: hint
            }
        }
        Button {
            id: button

            isSmall: true
            objectName: "btn"
        }
    }

    fitsContent: true
    title: "设置"

    PaperList {
        emptyText: ""
        objectName: "items"

        template: Item {
            implicitHeight: 132

            Line {
                anchors.fill: parent

                Label {
                    Layout.fillWidth: true
                    objectName: "txtName"
                }
                CheckBox {}
                Slider {
                    Layout.fillWidth: false
                    Layout.preferredWidth: 520
                    Layout.rightMargin: 14
                }
            }
        }
    }
    Surface {
        isPaper: false
        objectName: "bottom"
        spacing: 28

        Offer {
            action: "加入"
            hint: "须有聊天软件，桌面版暂不能跳转"
            objectName: "qq"
            title: "玩家交流群"
        }
        Rule {}
        Offer {
            action: "注销"
            hint: "清空全部数据并退出游戏，须连接服务器"
            objectName: "clear"
            title: "注销账号"
        }
    }
}
