import QtQuick
import "../UI/Kit"

DemoPage {
    about: "像商城那样播放一则激励广告，并记下是否获得了奖励。"
    keys: ["[点击左上角的方块] 播放"]
    title: "RewardAdTest 广告按钮"
    topMargin: 320

    // The look of the debug button, which takes its clicks by itself.
    data: Rectangle {
        color: Theme.cinnabar
        height: 300
        width: 300
    }
}
