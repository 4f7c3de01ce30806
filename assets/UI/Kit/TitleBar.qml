import QtQuick
import QtQuick.Layouts

// The head of a panel: "title" with "lblTitle", "btnHelp" and "btnClose". Children go left of the title.
Item {
    default property alias items: leading.data
    property alias text: label.text
    property alias labelName: label.objectName
    property alias hasHelp: help.visible
    property alias hasClose: close.visible

    Layout.fillWidth: true
    implicitHeight: 116
    objectName: "title"

    RowLayout {
        id: leading

        height: Theme.touch
        spacing: Theme.gap
        y: 4

        RoundButton {
            id: help

            glyph: "Help"
            objectName: "btnHelp"
            visible: false
        }
    }
    Label {
        id: label

        anchors.horizontalCenter: parent.horizontalCenter
        font.letterSpacing: 4
        font.pixelSize: Theme.titleSize
        fontSizeMode: Text.HorizontalFit
        height: Theme.touch
        horizontalAlignment: Text.AlignHCenter
        minimumPixelSize: Theme.bodySize
        objectName: "lblTitle"
        width: parent.width - 2 * (Math.max(leading.width, Theme.touch) + Theme.gap)
        y: 4
    }
    RoundButton {
        id: close

        anchors.right: parent.right
        glyph: "Close"
        objectName: "btnClose"
        y: 4
    }
    Flourish {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
