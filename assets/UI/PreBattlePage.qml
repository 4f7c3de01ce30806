import QtQuick
import QtQuick.Layouts
import "Kit"

SheetPage {
    fitsContent: true
    hasHelp: true
    title: "备战"

    Line {
        Layout.bottomMargin: 12
        objectName: "battleType"
        z: 1

        Label {
            Layout.fillWidth: true
            color: Theme.paleGold
            font.pixelSize: Theme.headingSize
            text: "战斗难度"
        }
        Dropdown {
            Layout.fillWidth: false
        }
    }
    Group {
        objectName: "context"

        FormationBoard {
            slot: FormationSlot {
                emptyName: "btnAdd"
                hasPlus: true
            }
        }
    }
    Caption {
        Layout.alignment: Qt.AlignHCenter
        text: "点击空位上阵，点击灵兽或刻印将其撤下"
    }
}
