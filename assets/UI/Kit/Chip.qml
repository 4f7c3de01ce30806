import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Xianyun

// A tab that stands free of any sheet, with its caption in "lblName". The chosen one is gold.
T.Button {
    id: chip

    Layout.fillWidth: true
    Layout.preferredWidth: 100
    checkable: true
    focusPolicy: Qt.NoFocus
    horizontalPadding: 16
    implicitHeight: 80

    background: Box {
        color: chip.checked ? Theme.gold : chip.down || chip.hovered ? Theme.panelLight : Theme.well
        radius: height / 2
        rimColor: chip.checked ? Theme.paleGold : Theme.dimGold
    }
    contentItem: Label {
        color: chip.checked ? Theme.night : Theme.paleGold
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
        minimumPixelSize: 28
        objectName: "lblName"
    }
}
