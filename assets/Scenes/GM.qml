import QtQuick
import "../UI/Kit"

DemoPage {
    about: "标记存放管理员工具的对象。它本身是空组件，不做任何事。"
    title: "GM 管理员工具"
}
