import QtQuick
import "../UI/Kit"

DemoPage {
    about: "直接向广告服务要一则激励广告，加载完成后立即播放。这里的广告只是本地占位画面。"
    keys: ["[L] 加载并播放"]
    title: "RewardAdMono 广告加载"
}
