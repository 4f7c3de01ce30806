import QtQuick
import QtQuick.Templates as T
import Xianyun

// A round button with a `glyph` or else one large character, `emblem`, over its caption "Text". It is made for the scenery.
T.Button {
    id: button

    property string emblem: text.charAt(0)
    property string glyph
    property int size: 104

    focusPolicy: Qt.NoFocus
    implicitHeight: size + caption.implicitHeight + 6
    implicitWidth: size + 32

    Box {
        anchors.horizontalCenter: parent.horizontalCenter
        rimColor: Theme.gold
        color: button.down ? Theme.dimGold : button.hovered ? Theme.panelLight : Theme.well
        height: button.size
        radius: width / 2
        width: button.size

        Label {
            anchors.centerIn: parent
            color: Theme.paleGold
            font.pixelSize: button.size * 0.52
            text: button.glyph ? "" : button.emblem
        }
        Glyph {
            anchors.centerIn: parent
            name: button.glyph || "Diamond"
            size: button.size * 0.64
            visible: button.glyph !== ""
        }
    }
    Label {
        id: caption

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: Math.max(28, button.size * 0.25)
        objectName: "Text"
        text: button.text
    }
}
