import QtQuick
import QtQuick.Layouts

// Children side by side, across the full width.
RowLayout {
    Layout.fillHeight: false
    Layout.fillWidth: true
    spacing: Theme.gap
}
