import QtQuick
import QtQuick.Layouts

// A column without a look: it gives its children one more step in their path, or shows and hides them together.
ColumnLayout {
    Layout.fillWidth: true
    spacing: Theme.gap
}
