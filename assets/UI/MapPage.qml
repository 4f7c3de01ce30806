import QtQuick
import QtQuick.Layouts
import Xianyun
import "Kit"

SheetPage {
    title: "地图"
    titleBar.objectName: ""

    Box {
        Layout.fillHeight: true
        Layout.fillWidth: true
        color: Theme.well
        objectName: "Scroll View"
        radius: Theme.radius
        rimColor: Theme.rule

        Flickable {
            id: viewport

            // Scrolls to a point, measured from the middle of the map with y pointing up.
            property point focalPoint
            readonly property point wanted: Qt.point((map.width - width) / 2 + focalPoint.x, (map.height - height) / 2 - focalPoint.y)

            function aim() {
                contentX = Math.max(0, Math.min(wanted.x, map.width - width));
                contentY = Math.max(0, Math.min(wanted.y, map.height - height));
            }

            anchors.fill: parent
            anchors.margins: 4
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            contentHeight: map.height
            contentWidth: map.width
            objectName: "Viewport"

            onVisibleChanged: aim()
            onWantedChanged: aim()

            MapGrid {
                id: map

                objectName: "map"
                spaceX: 208
                spaceY: 140

                nodeTemplate: Button {
                    checkable: true
                    font.pixelSize: 32
                    height: 84
                    isPrimary: checked
                    labelName: "txtName"
                    width: 168

                    Box {
                        color: Theme.jade
                        height: 46
                        objectName: "self"
                        radius: 23
                        rimColor: Theme.paleGold
                        width: 46
                        x: -16
                        y: -20

                        Label {
                            anchors.centerIn: parent
                            font.pixelSize: 28
                            text: "我"
                        }
                    }
                }
            }
        }
    }
    Line {
        objectName: "option"
        spacing: Theme.margin

        Item {
            Layout.fillWidth: true
            implicitHeight: 160

            Caption {
                anchors.verticalCenter: parent.verticalCenter
                text: "拖动地图查看，点击地点选中"
                visible: !place.visible
            }
            ValueRow {
                id: place

                label: "地点"
                labelName: ""
                objectName: "txtCurSelectName"
                width: parent.width
            }
            ValueRow {
                hasRule: false
                label: "距离"
                labelName: ""
                objectName: "txtCurSelectDis"
                width: parent.width
                y: 80
            }
        }
        Button {
            Layout.fillWidth: false
            Layout.preferredWidth: 240
            objectName: "btnMove"
            text: "移动"
        }
    }
}
