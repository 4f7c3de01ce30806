import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Xianyun

// A slider from 0 to 1.
T.Slider {
    id: slider

    Layout.fillWidth: true
    focusPolicy: Qt.NoFocus
    implicitHeight: 80
    implicitWidth: 400
    objectName: "progress"

    background: Box {
        color: Theme.liesOnPaper(slider) ? Theme.paperRule : Theme.night
        height: 14
        radius: 7
        width: slider.width
        y: (slider.height - height) / 2

        Box {
            color: Theme.gold
            height: parent.height
            radius: parent.radius
            width: slider.handle.x + slider.handle.width / 2
        }
    }
    handle: Box {
        rimColor: Theme.gold
        rimWidth: 5
        color: slider.pressed ? Theme.gold : Theme.moon
        height: 52
        radius: 26
        width: 52
        x: slider.visualPosition * (slider.width - width)
        y: (slider.height - height) / 2
    }
}
