import QtQuick
import "../UI/Kit"

DemoPage {
    about: "向本机的 46666 端口（或 --port）建立十个连接并各自登录。可先运行 ServerApp --port 46666。"
    keys: ["[A] 发一句聊天并测量延迟"]
    title: "MultiTest 压力测试"
}
