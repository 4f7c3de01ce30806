import QtQuick
import "../UI/Kit"

// The name of the skill in use, "txtName". A later banner takes its place.
Item {
    id: banner

    Band {
        id: band

        anchors.centerIn: parent
        label.objectName: "txtName"
        visible: banner.parent?.children[banner.parent.children.length - 1] === banner
        width: 560
    }
    Flash {
        item: band
        time: 1500
    }
}
