import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Xianyun

// The head of a hub, "top": the role, its spirit stones and the settings button.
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
                source: Qt.resolvedUrl("../../Atlas/Icon/card_ren.svg")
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
