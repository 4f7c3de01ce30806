import QtQuick
import "../UI/Kit"

DemoPage {
    about: "在 6666 端口（或 --port）接受至多五个连接，把收到的每一帧原样发回。可另开 ClientApp 来连它。"
    title: "ServerApp 回显服务器"
}
