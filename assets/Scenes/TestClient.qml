import QtQuick
import "../UI/Kit"

DemoPage {
    about: "游戏的联网客户端：连接本机的 6666 端口（或 --port），发送心跳，断开一秒后重连。"
    keys: ["[1] 用测试账号登录"]
    title: "TestClient 测试客户端"
}
