import QtQuick
import QtQuick.Templates as T

// Darkens what lies under a page and takes the taps and the wheel that miss it. It passes those taps to "mask",
// a strip of it that no panel covers, so that a script which clicks the middle of "mask" does reach the shade.
// A menu's shade `passesTaps`: a tap beside the menu still closes it, and then goes on to what it was aimed
// at, so that the first tap on the hub's bottom row is not spent on a menu that is in the way.
Item {
    id: shade

    property color color: Theme.shade
    property alias background: blocker.background
    property bool passesTaps: false

    anchors.fill: parent

    T.Button {
        id: blocker

        anchors.fill: parent
        enabled: !shade.passesTaps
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
    MouseArea {
        anchors.fill: parent
        enabled: shade.passesTaps

        // Left unaccepted, the press goes on to the items under the shade.
        onPressed: mouse => {
            mouse.accepted = false;
            mask.clicked();
        }
    }
}
