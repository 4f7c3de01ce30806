import QtQuick
import "Kit"

Item {
    anchors.fill: parent

    Scenery {}
}
