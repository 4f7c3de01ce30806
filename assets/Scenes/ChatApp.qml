import QtQuick
import "../UI/Kit"

DemoPage {
    about: "只有聊天的程序外壳，用提示报告连接的状况。默认连到场景自带的回音服务器；用 --port 可改连本机的其他服务器。"
    keys: ["[C] 连接", "[E] 进入聊天页"]
    title: "ChatApp 聊天程序"
}
