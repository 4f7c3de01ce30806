import QtQuick
import QtQuick.Layouts

// Text that takes the full width and wraps.
Label {
    Layout.fillWidth: true
    elide: Text.ElideNone
    lineHeight: 1.2
    verticalAlignment: Text.AlignTop
    wrapMode: Text.Wrap
}
