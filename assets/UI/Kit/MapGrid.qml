pragma ComponentBehavior: Bound
import QtQuick
import Xianyun

// The view of a map layout: nodes from -halfColumns to halfColumns and -halfRows to halfRows, and their roads.
Item {
    id: grid

    property int halfColumns: 1
    property int halfRows: 1
    property real spaceX: 300
    property real spaceY: 200
    property Component nodeTemplate: Button {
        height: 100
        width: 220
    }
    property Component horRoadTemplate: Box {
        color: Theme.gold
        height: 6
        width: grid.spaceX
    }
    property Component verRoadTemplate: Box {
        color: Theme.gold
        height: grid.spaceY
        width: 6
    }

    Item {
        anchors.centerIn: parent
        objectName: "verRoadContent"
    }
    Item {
        anchors.centerIn: parent
        objectName: "horRoadContent"
    }
    Item {
        anchors.centerIn: parent
        objectName: "nodeContent"
    }
}
