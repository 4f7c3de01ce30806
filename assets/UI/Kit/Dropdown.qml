pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Xianyun

// A choice among `options`, "dropdown". The open list lies over its siblings; when the dropdown sits in a
// line or a group, give that a `z` too.
T.Button {
    id: dropdown

    property var options: []
    property int currentIndex: -1
    property bool opensUpward: false
    property bool isOpen: false
    readonly property bool isPaper: false
    readonly property Item content: list.content

    signal chosen

    Layout.fillWidth: true
    focusPolicy: Qt.NoFocus
    implicitHeight: Theme.touch
    implicitWidth: 360
    leftPadding: 28
    objectName: "dropdown"
    rightPadding: 84
    z: 1

    background: Box {
        rimColor: dropdown.isOpen || dropdown.down ? Theme.gold : Theme.dimGold
        color: Theme.well
        radius: Theme.radius
    }
    contentItem: Label {
        objectName: "Label"
        text: dropdown.options[dropdown.currentIndex] ?? ""
    }

    onClicked: isOpen = !isOpen
    onVisibleChanged: isOpen = false

    Glyph {
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        name: "Chevron"
        rotation: dropdown.isOpen ? 180 : 0
    }
    // A tap anywhere else closes the list.
    MouseArea {
        anchors.fill: parent
        anchors.margins: -1920
        visible: dropdown.isOpen

        onClicked: dropdown.isOpen = false
    }
    List {
        id: list

        height: Math.min(implicitHeight, 720)
        padding: 18
        visible: dropdown.isOpen
        width: parent.width
        y: dropdown.opensUpward ? -height - 8 : parent.height + 8

        data: Surface {
            anchors.fill: parent
            rimColor: Theme.gold
            isPaper: false
            z: -1
        }

        Repeater {
            model: dropdown.options
            parent: list.content

            ListRow {
                id: choice

                required property int index
                required property string modelData

                checked: index === dropdown.currentIndex
                implicitHeight: Theme.touch
                objectName: "option"

                onClicked: {
                    dropdown.isOpen = false;
                    if (index === dropdown.currentIndex)
                        return;
                    dropdown.currentIndex = index;
                    dropdown.chosen();
                }

                Label {
                    text: choice.modelData
                }
            }
        }
    }
}
