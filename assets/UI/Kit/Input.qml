import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Xianyun

// A one-line text field, "input".
T.TextField {
    id: field

    readonly property bool isPaper: false

    Layout.fillWidth: true
    color: Theme.moon
    font.pixelSize: Theme.headingSize
    implicitHeight: 100
    implicitWidth: 400
    leftPadding: 28
    // A share code is far longer than a field's usual limit.
    maximumLength: 1 << 20
    objectName: "input"
    rightPadding: 28
    selectByMouse: true
    selectedTextColor: Theme.night
    selectionColor: Theme.gold
    verticalAlignment: TextInput.AlignVCenter

    background: Box {
        rimColor: field.activeFocus ? Theme.gold : Theme.dimGold
        color: Theme.night
        radius: Theme.radius

        Caption {
            anchors.fill: parent
            anchors.leftMargin: field.leftPadding
            anchors.rightMargin: field.rightPadding
            font.pixelSize: Theme.bodySize
            horizontalAlignment: field.horizontalAlignment
            text: field.placeholderText
            visible: field.length === 0 && field.preeditText === ""
        }
    }
    // The usual cursor is one unit wide, which is less than a pixel.
    cursorDelegate: Box {
        color: Theme.paleGold
        visible: parent?.activeFocus ?? false
        width: 3
    }

    // A closed page must not go on taking the keys.
    onVisibleChanged: focus = false
}
