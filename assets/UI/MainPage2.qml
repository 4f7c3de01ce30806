import QtQuick
import Xianyun
import "Kit"
import "../Battle"

Item {
    property Component battleUIAsset: BattleUI {}
    // A common tip over the hub hangs from the top bar, clear of the avatar above and of the cards, which
    // come in from 50 units higher than they stand; the header's texts beside it give way.
    readonly property real tipLift: 54

    anchors.fill: parent

    Scenery {}
    HubTop {}
    Item {
        objectName: "battle"
        width: parent.width
        y: 168

        Label {
            property bool givesWay: false

            color: Theme.paleGold
            font.pixelSize: Theme.headingSize
            objectName: "txtMapName"
            opacity: givesWay ? 0 : 1
            // As far as its bar: the skill's name and the round of the battle come after it.
            width: 280
            x: Theme.margin
            y: 18

            Bar {
                color: Theme.rule
                height: 10
                radius: 5
                width: 280
                y: 62
            }
        }
        Label {
            property bool givesWay: false

            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            color: "#c3ced2"
            font.pixelSize: Theme.smallSize
            horizontalAlignment: Text.AlignRight
            lineHeight: 1.1
            objectName: "txtBattleInfo"
            opacity: givesWay ? 0 : 1
            y: 20
        }
        Item {
            height: 960
            objectName: "content"
            width: parent.width
            y: 112
        }
    }
    Item {
        objectName: "content"
        y: 1262

        HubMenu {
            Medallion {
                glyph: "Menu/Shop"
                objectName: "btnShop"
                text: "坊市"
            }
            Medallion {
                glyph: "Menu/Clan"
                objectName: "btnClan"
                text: "势力"
            }
        }
    }
    Box {
        color: "#e6080d12"
        height: 312
        objectName: "chat2"
        radius: Theme.radius
        rimColor: Theme.rule
        width: 1020
        x: 30
        y: 1424

        List {
            anchors.bottomMargin: 8
            anchors.fill: parent
            anchors.topMargin: 8
            emptyText: "云深不知处"
            followsEnd: true
            objectName: "list"
            padding: 27

            template: Item {
                height: line.height + 14

                Paragraph {
                    id: line

                    color: Theme.muted
                    font.pixelSize: 32
                    lineHeight: 1
                    objectName: "txtContent"
                    width: parent.width
                    y: 7
                }
            }
        }
    }
    HubBottom {}
}
