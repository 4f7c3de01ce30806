import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Xianyun
import "Kit"
import "../Battle"

Item {
    property Component battleUIAsset: BattleUI {}

    anchors.fill: parent

    Scenery {}
    Rectangle {
        color: Theme.night
        height: 168
        objectName: "top"
        width: parent.width

        Rule {
            anchors.bottom: parent.bottom
            color: Theme.dimGold
            width: parent.width
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 30
            anchors.rightMargin: 30
            objectName: "safeArea"
            spacing: 24

            T.Button {
                id: avatar

                focusPolicy: Qt.NoFocus
                implicitHeight: 124
                implicitWidth: 460
                objectName: "avatar"
                opacity: down ? 0.7 : 1

                IconFrame {
                    color: avatar.hovered ? Theme.panelLight : Theme.well
                    pictureName: ""
                    radius: size / 2
                    rimWidth: 3
                    size: 124
                    source: Qt.resolvedUrl("../Atlas/Icon/card_ren.svg")
                }
                Item {
                    objectName: "name"
                    x: 148
                    y: 8

                    Label {
                        font.pixelSize: 48
                        objectName: "txtName"
                        width: 312
                    }
                }
                Item {
                    objectName: "level"
                    x: 148
                    y: 72

                    Label {
                        color: Theme.gold
                        font.pixelSize: 34
                        objectName: "txtName"
                        width: 312
                    }
                }
            }
            Spacer {}
            Line {
                Layout.fillWidth: false
                objectName: "money"

                Box {
                    color: Theme.well
                    implicitHeight: 72
                    implicitWidth: Math.max(200, stones.implicitWidth + 112)
                    objectName: "ls"
                    radius: 36
                    rimColor: Theme.dimGold

                    Glyph {
                        anchors.verticalCenter: parent.verticalCenter
                        color: "white"
                        name: "SpiritStone"
                        x: 20
                    }
                    Label {
                        id: stones

                        anchors.right: parent.right
                        anchors.rightMargin: 30
                        anchors.verticalCenter: parent.verticalCenter
                        objectName: "txtCount"
                    }
                }
            }
            Line {
                Layout.fillWidth: false
                objectName: "right"

                RoundButton {
                    glyph: "Menu/Settings"
                    objectName: "btnSet"
                }
            }
        }
    }
    Item {
        objectName: "battle"
        width: parent.width
        y: 168

        Label {
            color: Theme.paleGold
            font.pixelSize: Theme.headingSize
            objectName: "txtMapName"
            width: 600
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
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            color: "#c3ced2"
            font.pixelSize: Theme.smallSize
            horizontalAlignment: Text.AlignRight
            lineHeight: 1.1
            objectName: "txtBattleInfo"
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

        Row {
            objectName: "btns"
            spacing: 15
            x: 19

            Medallion {
                glyph: "Menu/Map"
                objectName: "btnMap"
                text: "地图"
            }
            Medallion {
                glyph: "Menu/Task"
                objectName: "btnTask"
                text: "任务"
            }
            Medallion {
                glyph: "Menu/Tower"
                objectName: "btnTower"
                text: "通天塔"
            }
            Medallion {
                glyph: "Menu/Rank"
                objectName: "btnRank"
                text: "仙战"
            }
            Medallion {
                glyph: "Menu/Mall"
                objectName: "btnMall"
                text: "商城"
            }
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
    Rectangle {
        anchors.bottom: parent.bottom
        color: Theme.well
        height: 164
        objectName: "bottom"
        width: parent.width

        Row {
            Entry {
                glyph: "Role"
                text: "角色"
            }
            Entry {
                glyph: "Bag"
                text: "背包"
            }
            Entry {
                glyph: "Life"
                text: "生活"
            }
            Entry {
                glyph: "Equip"
                text: "法宝"
            }
            Entry {
                glyph: "GongFa"
                text: "功法"
            }
            Entry {
                glyph: "Skill"
                text: "技能"
            }
            Entry {
                glyph: "Task"
                text: "任务"
            }
            Entry {
                glyph: "Battle"
                text: "战斗"
            }
        }
        Rule {
            color: Theme.gold
            width: parent.width
        }
    }

    // A button of the bottom row, "btn<glyph>".
    component Entry: T.Button {
        id: entry

        required property string glyph

        focusPolicy: Qt.NoFocus
        height: 164
        objectName: "btn" + glyph
        width: 135

        background: Rectangle {
            color: entry.down ? Theme.dimGold : Theme.panelLight
            visible: entry.down || entry.hovered
        }

        Glyph {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "Menu/" + entry.glyph
            size: 76
            y: 20
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.paleGold
            font.pixelSize: 34
            text: entry.text
            y: 104
        }
    }
}
