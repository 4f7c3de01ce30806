import QtQuick
import QtQuick.Templates as T
import Xianyun

// A round button that shows a glyph, or else one character of `text`.
T.Button {
    id: button

    property string glyph

    focusPolicy: Qt.NoFocus
    implicitHeight: Theme.touch
    implicitWidth: Theme.touch

    background: Box {
        rimColor: Theme.gold
        color: button.down ? Theme.dimGold : button.hovered ? Theme.panelLight : Theme.well
        radius: width / 2
    }

    Glyph {
        anchors.centerIn: parent
        name: button.glyph || "Diamond"
        size: button.width * 0.55
        visible: button.glyph !== ""
    }
    Label {
        anchors.centerIn: parent
        color: Theme.paleGold
        font.pixelSize: button.width * 0.5
        text: button.text
    }
}
