import QtQuick
import "../UI/Kit"

DemoPage {
    about: "聊天列表里的五条空消息，每行只显示加入时的序号。新的一行从底部进来，最旧的一行从顶部离开。"
    keys: ["[A] 添加一行"]
    logHeight: 0
    title: "ChatTest 聊天列表"

    Surface {
        objectName: "stage"
        width: parent.width

        List {
            objectName: "list"

            template: ListRow {
                Label {
                    objectName: "txtContent"
                }
            }
        }
    }
}
