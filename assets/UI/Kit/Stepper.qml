import QtQuick

// A number field, "input", between its own "btnDel" and "btnAdd", and optionally "btnAll".
Input {
    id: field

    property alias hasAll: all.visible

    horizontalAlignment: TextInput.AlignHCenter
    leftPadding: 110
    maximumLength: 10
    rightPadding: buttons.width + 22

    RoundButton {
        anchors.verticalCenter: parent.verticalCenter
        glyph: "Minus"
        height: 80
        objectName: "btnDel"
        width: 80
        x: 10
    }
    Row {
        id: buttons

        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14

        RoundButton {
            glyph: "Plus"
            height: 80
            objectName: "btnAdd"
            width: 80
        }
        Button {
            id: all

            isSmall: true
            objectName: "btnAll"
            text: "最大"
            visible: false
        }
    }
}
