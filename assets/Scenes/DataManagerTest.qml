import QtQuick
import "../UI/Kit"

DemoPage {
    about: "启动时向存档插入一个名为 test1 的角色。用 --data-dir 多运行几次，可以看到角色被保存下来。"
    keys: ["[R] 列出存档中的角色"]
    title: "DataManagerTest 存档测试"
}
