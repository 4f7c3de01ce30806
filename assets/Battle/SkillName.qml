import QtQuick
import "../UI/Kit"

// The name of the skill in use, "txtName". A later banner takes its place.
Item {
    id: banner

    Band {
        id: band

        anchors.centerIn: parent
        height: 64
        label.objectName: "txtName"
        visible: banner.parent?.children[banner.parent.children.length - 1] === banner
        // As wide as the view allows.
        width: banner.parent?.bannerWidth ?? 560
    }
    Flash {
        item: band
        time: 1500
    }
}
