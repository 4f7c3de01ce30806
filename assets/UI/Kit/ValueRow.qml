import QtQuick
import QtQuick.Layouts

// A label on the left and its value on the right, at "lblName" and "lblName/txtValue". A long value wraps.
// With `labelName: ""` the value lies right under the row's own name.
Item {
    id: row

    property alias label: label.text
    property alias value: value.text
    property alias labelName: label.objectName
    property alias valueName: value.objectName
    property alias hasRule: rule.visible
    property int padding: 18
    // If set, the value starts this far in and reads from the left, which suits running text.
    property int valueIndent: 0

    Layout.fillWidth: true
    implicitHeight: Math.max(label.implicitHeight, value.implicitHeight) + 2 * label.y

    Caption {
        id: label

        font.pixelSize: Theme.bodySize
        objectName: "lblName"
        y: row.padding

        Label {
            id: value

            elide: Text.ElideNone
            horizontalAlignment: row.valueIndent > 0 ? Text.AlignLeft : Text.AlignRight
            objectName: "txtValue"
            width: row.width - x
            wrapMode: Text.Wrap
            x: Math.max(row.valueIndent, label.width + Theme.gap)
        }
    }
    Rule {
        id: rule

        anchors.bottom: parent.bottom
        width: parent.width
    }
}
