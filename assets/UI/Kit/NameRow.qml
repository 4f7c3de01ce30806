import QtQuick
import QtQuick.Layouts

// The usual row: "txtName" on the left and a detail, "txtCount" unless named otherwise, on the right.
// It can lead with a "toggle" and an "icon". Children go at its right end.
ListRow {
    id: row

    property alias detailName: detail.objectName
    property alias detail: detail.text
    property bool hasIcon: false
    property bool hasToggle: false

    Loader {
        active: row.hasToggle
        visible: active

        sourceComponent: CheckBox {}
    }
    Loader {
        active: row.hasIcon
        visible: active

        sourceComponent: IconFrame {}
    }
    Label {
        Layout.fillWidth: true
        objectName: "txtName"
    }
    Label {
        id: detail

        Layout.maximumWidth: 560
        font.pixelSize: 36
        horizontalAlignment: Text.AlignRight
        objectName: "txtCount"
    }
}
