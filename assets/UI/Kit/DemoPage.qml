import QtQuick
import QtQuick.Layouts

// The screen of a demonstration scene: what it is and which keys it takes, over the list "log".
// Children fill the room between the two; a scene that has some makes the log short, or hides it.
Item {
    id: page

    default property alias items: room.data
    property alias title: heading.text
    property alias about: about.text
    // One text for each key, such as "A  发送".
    property var keys: []
    property int topMargin: Theme.margin
    // -1 gives the log all of the room, and 0 hides it.
    property int logHeight: -1

    anchors.fill: parent

    Scenery {}
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: page.topMargin
        spacing: Theme.gap

        Panel {
            Layout.fillWidth: true
            spacing: 10

            Heading {
                id: heading
            }
            Paragraph {
                id: about

                font.pixelSize: 32
            }
            Paragraph {
                color: Theme.gold
                font.pixelSize: 32
                objectName: "txtKeys"
                text: page.keys.length > 0 ? page.keys.join("　　") : "此场景没有按键"
            }
        }
        Item {
            id: room

            Layout.fillHeight: true
            Layout.fillWidth: true
            visible: page.logHeight >= 0
        }
        Surface {
            Layout.fillHeight: page.logHeight < 0
            Layout.preferredHeight: Math.max(0, page.logHeight)
            color: Theme.plate
            isPaper: false
            visible: page.logHeight !== 0

            List {
                emptyText: "还没有日志"
                followsEnd: true
                objectName: "log"

                template: LogRow {}
            }
        }
    }
}
