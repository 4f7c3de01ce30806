import QtQuick
import QtQuick.Templates as T

// Darkens what lies under a page and takes the taps and the wheel that miss it.
T.Button {
    anchors.fill: parent
    focusPolicy: Qt.NoFocus
    objectName: "mask"
    wheelEnabled: true

    background: Rectangle {
        color: Theme.shade
    }
}
