import QtQuick
import "../UI/Kit"

DemoPage {
    about: "按第一张地图的布局画出地点和道路。点任何一个地点，它就成为中心，不必相邻。"
    keys: ["[点击地点] 移动"]
    title: "AllMap 大地图"
    logHeight: 0

    MiniMap {
        anchors.centerIn: parent
        halfColumns: 2
        halfRows: 4
        objectName: "stage"
        spaceX: 208
        spaceY: 156
    }
}
