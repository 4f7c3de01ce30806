import QtQuick
import "../UI/Kit"
import "../Battle"

DemoPage {
    about: "一名修士对着一个靶子演练三种出手动画。伤害没有类型，所以每个数字都会记一条 TODO:0。"
    keys: ["[1] 普通攻击三次", "[2] 连击", "[3] 横扫"]
    logHeight: 420
    title: "BattleAnimTest 战斗动画"

    FighterCard {
        id: dummy

        facesDown: true
        frame.source: Qt.resolvedUrl("../Atlas/Icon/card_lingzu.svg")
        hasHealth: false
        objectName: "target"
        plate.text: "靶子"
        x: 480
        y: 220
    }
    FighterCard {
        readonly property Item target: dummy
        readonly property bool isHit: hit.checked
        readonly property bool isCrit: crit.checked

        frame.source: Qt.resolvedUrl("../Atlas/Icon/card_ren.svg")
        hasHealth: false
        objectName: "stage"
        plate.text: "修士"
        x: 200
        y: 720
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        spacing: Theme.gap

        CheckBox {
            id: hit

            checked: true
            objectName: "isHit"
            text: "命中"
        }
        CheckBox {
            id: crit

            objectName: "isCrit"
            text: "暴击"
        }
    }
}
