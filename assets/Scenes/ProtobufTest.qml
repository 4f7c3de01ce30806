import QtQuick
import "../UI/Kit"

DemoPage {
    about: "留给试验消息用的空组件，不做任何事。"
    title: "ProtobufTest 消息试验"
}
