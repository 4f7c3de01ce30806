import QtQuick
import "../UI/Kit"

DemoPage {
    about: "分别以 test.json 和 test 为名读取同一个文本资源。资源名不带扩展名，所以只有后者读得到。"
    title: "ResTest 资源名称"
}
