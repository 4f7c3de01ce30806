import QtQuick
import QtQuick.Layouts

// Takes the room that is left in a column or a line.
Item {
    Layout.fillHeight: true
    Layout.fillWidth: true
}
