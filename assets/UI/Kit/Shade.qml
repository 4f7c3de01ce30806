import QtQuick
import QtQuick.Templates as T

// Darkens what lies under a page and takes the taps and the wheel that miss it. It passes those taps to "mask",
// a strip of it that no panel covers, so that a script which clicks the middle of "mask" does reach the shade.
// A shade that `passesTaps` (that of a menu on the hub) closes its page as a press begins, and lets the press go
// on to what it was aimed at, so that the first tap on the hub's bottom row is not spent on a menu that is in
// the way. The page may turn `passesTaps` off while it closes, and then the press goes no further.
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
            mask.clicked();
            mouse.accepted = !shade.passesTaps;
        }
    }
}
