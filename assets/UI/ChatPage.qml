import QtQuick
import "Kit"

DemoPage {
    about: "照原样显示服务器推送的聊天，至多一百条。"
    keys: ["[A] 发送下一个数字"]
    logHeight: 0
    title: "ChatPage 聊天"

    Surface {
        anchors.fill: parent

        List {
            emptyText: "还没有人说话"
            followsEnd: true
            objectName: "list"

            template: Column {
                bottomPadding: Theme.gap

                Item {
                    height: 44
                    objectName: "head"
                    width: parent.width

                    Caption {
                        color: Theme.cinnabar
                        objectName: "txtName"
                        width: parent.width
                    }
                }
                Paragraph {
                    objectName: "txtContent"
                    width: parent.width - 16
                }
            }
        }
    }
}
