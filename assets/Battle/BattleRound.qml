import QtQuick
import "../UI/Kit"

// Announces a round, in "content/text".
Item {
    anchors.centerIn: parent
    z: 2

    Band {
        id: band

        anchors.centerIn: parent
        height: 130
        label.color: Theme.paleGold
        label.font.pixelSize: 72
        label.objectName: "text"
        objectName: "content"
        width: 1000
    }
    Flash {
        item: band
        time: 750
    }
}
