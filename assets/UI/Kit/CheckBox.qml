import QtQuick
import QtQuick.Templates as T
import Xianyun

// A tick box, "toggle", with an optional caption after it.
T.Button {
    id: box

    checkable: true
    focusPolicy: Qt.NoFocus
    implicitHeight: 80
    implicitWidth: text ? label.x + label.implicitWidth + 8 : 80
    objectName: "toggle"

    Box {
        anchors.verticalCenter: parent.verticalCenter
        rimColor: box.checked ? Theme.cinnabar : Theme.gold
        rimWidth: 3
        color: box.checked ? Theme.cinnabar : box.down ? Theme.gold : "transparent"
        height: 52
        radius: 8
        width: 52
        x: 14

        Glyph {
            anchors.centerIn: parent
            color: Theme.moon
            name: "Tick"
            size: 44
            visible: box.checked
        }
    }
    Label {
        id: label

        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 34
        text: box.text
        x: 82
    }
}
