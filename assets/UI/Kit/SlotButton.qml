import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Xianyun

// A wide, sunken place that holds one thing or an `AddPrompt`.
T.Button {
    id: slot

    Layout.fillWidth: true
    focusPolicy: Qt.NoFocus
    implicitHeight: 148

    background: Box {
        color: slot.down ? Theme.panelLight : Theme.well
        radius: Theme.radius
        rimColor: slot.down || slot.hovered ? Theme.gold : Theme.dimGold
    }
}
