import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Xianyun

// One tab, with its caption in "lblName". The chosen one takes the colour of the surface under it.
T.Button {
    id: tab

    property bool isPaper: true

    Layout.fillWidth: true
    Layout.preferredWidth: 100
    checkable: true
    focusPolicy: Qt.NoFocus
    horizontalPadding: 8
    implicitHeight: Theme.touch

    background: Box {
        color: tab.checked ? (tab.isPaper ? Theme.paper : Theme.panelLight) : tab.down ? Theme.panelLight : Theme.well
        radius: Theme.radius

        // Squares the lower corners, and joins a chosen paper tab to its sheet.
        Box {
            color: parent.color
            height: Theme.radius * (tab.checked && tab.isPaper ? 2 : 1) + 2
            width: parent.width
            y: parent.height - Theme.radius - 2
        }
        Box {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: tab.isPaper ? 4 : 0
            anchors.horizontalCenter: parent.horizontalCenter
            color: tab.isPaper ? Theme.cinnabar : Theme.gold
            height: 4
            visible: tab.checked
            width: tab.isPaper ? 48 : parent.width
        }
    }
    contentItem: Label {
        color: !tab.checked ? Theme.muted : tab.isPaper ? Theme.ink : Theme.paleGold
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
        minimumPixelSize: 28
        objectName: "lblName"
        text: tab.text
    }
}
