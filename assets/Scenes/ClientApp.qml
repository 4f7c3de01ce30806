import QtQuick
import "../UI/Kit"

DemoPage {
    about: "连接本机的 6666 端口（或 --port），失败或断开后立即重连。请先运行 ServerApp。"
    keys: ["[E] 请求回显"]
    title: "ClientApp 简易客户端"
}
