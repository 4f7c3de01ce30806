import QtQuick
import "../UI/Kit"
import "../Battle"

DemoPage {
    about: "在主界面的战斗视图里回放一场保存下来的战斗。"
    keys: ["[A] 从头回放"]
    logHeight: 420
    title: "BattleTest 战斗回放"

    Item {
        property string battleInfo: "Scenes/BattleRecord.json"
        property Component battleUIAsset: BattleUI {}

        anchors.centerIn: parent
        height: 960
        objectName: "stage"
        width: 1080
    }
}
