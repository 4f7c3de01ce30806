import QtQuick
import "../UI/Kit"
import "../Battle"

DemoPage {
    about: "另一种战斗视图：每场战斗都在阵位上重新创建单位，并以原速回放。"
    keys: ["[A] 从头回放"]
    logHeight: 420
    title: "BattleUI2 战斗渲染器"

    Item {
        property string battleInfo: "Scenes/BattleRecord.json"
        property Component battleUnitMono: FighterCard {}

        anchors.centerIn: parent
        height: 960
        objectName: "stage"
        width: 1060

        Item {
            id: points

            objectName: "points"

            Points {
                facesDown: true
            }
            Points {
                y: 536
            }
        }
        // Above the sides, where no card goes.
        Item {
            objectName: "SkillName"
            x: parent.width / 2
            y: -62
        }
        Item {
            objectName: "content"
        }
        NumberAnimation {
            duration: 600
            from: 0
            objectName: "battle_start"
            property: "opacity"
            target: points
            to: 1
        }
    }

    component Points: Formation {
        objectName: facesDown ? "def" : "atk"
        rowHeight: 212
        width: 1060

        slot: Component {
            Item {
                objectName: "point"
            }
        }
    }
}
