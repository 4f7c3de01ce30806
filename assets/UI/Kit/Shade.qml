import QtQuick
import QtQuick.Templates as T

// Darkens what lies under a page and takes the taps and the wheel that miss it. It passes those taps to "mask",
// a strip of it that no panel covers, so that a script which clicks the middle of "mask" does reach the shade.
T.Button {
    id: shade

    property color color: Theme.shade

    anchors.fill: parent
    focusPolicy: Qt.NoFocus
    wheelEnabled: true

    background: Rectangle {
        color: shade.color
    }

    onClicked: mask.clicked()

    T.Button {
        id: mask

        focusPolicy: Qt.NoFocus
        height: 80
        objectName: "mask"
        width: parent.width
    }
}
