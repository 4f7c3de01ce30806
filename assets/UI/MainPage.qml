import QtQuick
import Xianyun
import "Kit"

Item {
    anchors.fill: parent

    Scenery {}
    HubTop {
        Caption {
            color: "#c3ced2"
            text: "点击相邻的地点前往"
            x: Theme.margin
            y: 180
        }
        Label {
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            font.pixelSize: Theme.smallSize
            objectName: "txtNet"
            y: 180
        }
    }
    Item {
        objectName: "content"
        width: parent.width

        Item {
            height: 600
            objectName: "map"
            width: parent.width
            y: 226

            MiniMap {
                anchors.centerIn: parent
                halfColumns: 2
                halfRows: 2
                objectName: "map"
            }
        }
        Well {
            height: 300
            objectName: "info"
            y: 840

            List {
                anchors.fill: parent
                anchors.bottomMargin: 12
                anchors.topMargin: 12
                columns: 4
                emptyText: "此地空无一物"
                objectName: "units"
                padding: 18
                spacing: 14

                template: Button {
                    id: unit

                    font.pixelSize: 34
                    implicitHeight: 104
                    labelName: "txtName"

                    // Darker than a button's own, for the blue and green names.
                    background: Box {
                        color: unit.down || unit.hovered ? Theme.panel : Theme.night
                        radius: Theme.radius
                        rimColor: Theme.dimGold
                    }
                }
            }
        }
        HubMenu {
            spacing: 42
            x: 27
            y: 1158
        }
    }
    Item {
        objectName: "btnList"
        x: 917
        y: 1158

        Medallion {
            glyph: "Menu/Shop"
            objectName: "btnShop"
            text: "坊市"
        }
    }
    Well {
        height: 420
        objectName: "chat"
        y: 1316

        Group {
            anchors.fill: parent
            anchors.margins: 18
            spacing: 10

            List {
                emptyText: "还没有人说话"
                followsEnd: true
                objectName: "list"
                padding: 9

                template: LogRow {}
            }
            Line {
                objectName: "send"

                Input {
                    font.pixelSize: 34
                    implicitHeight: 80
                    placeholderText: "与道友闲聊"
                }
                Button {
                    isSmall: true
                    objectName: "btnSend"
                    text: "发送"
                }
            }
        }
    }
    HubBottom {}

    component Well: Box {
        color: Theme.plate
        radius: Theme.radius
        rimColor: Theme.rule
        width: 1020
        x: 30
    }
}
