import QtQuick
import QtQuick.Templates as T

// The foot of a hub, "bottom": the buttons of the role's own pages.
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
