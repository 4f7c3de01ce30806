import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Xianyun

// A button whose caption is the child "Text". A screen has at most one that is primary.
T.Button {
    id: button

    property bool isPrimary: false
    property string labelName: "Text"
    // A small button keeps to its caption's width, as at the end of a row.
    property bool isSmall: false

    Layout.fillWidth: !isSmall
    Layout.preferredWidth: isSmall ? implicitWidth : 100
    focusPolicy: Qt.NoFocus
    font.pixelSize: isSmall ? 34 : 40
    horizontalPadding: 16
    implicitHeight: isSmall ? 80 : 100
    implicitWidth: isSmall ? Math.max(150, implicitContentWidth + 56) : 360
    opacity: enabled ? 1 : 0.45

    background: Box {
        rimColor: Theme.gold
        color: Qt.lighter(button.isPrimary ? Theme.cinnabar : Theme.panelLight, button.down ? 0.75 : button.hovered ? 1.3 : 1.15)
        radius: Theme.radius
        shading: 0.35
    }
    contentItem: Label {
        color: button.isPrimary ? Theme.moon : Theme.paleGold
        font: button.font
        fontSizeMode: button.isSmall ? Text.FixedSize : Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
        minimumPixelSize: 28
        objectName: button.labelName
        text: button.text
    }
}
