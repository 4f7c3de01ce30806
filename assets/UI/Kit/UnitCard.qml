import QtQuick

// A fighter, "BattleNode": its body "content" holds "icon", "txtName" and the bar "hp" with "hp/text".
// Children go into the body, which is what animations move. The name and the bar go under the icon, or
// over it where the card `namesAbove`.
Item {
    id: card

    default property alias items: body.data
    readonly property Item body: body
    property alias frame: frame
    property alias health: health
    property alias plate: name
    property alias speed: body.speed
    property alias hasHealth: health.visible
    property bool namesAbove: false
    readonly property int healthRoom: health.visible ? health.height + 3 : 0

    implicitHeight: frame.height + 4 + healthRoom + name.height
    implicitWidth: 204
    objectName: "BattleNode"

    Item {
        id: body

        // Of the body's animations.
        property real speed: 1

        height: card.height
        objectName: "content"
        width: card.width

        IconFrame {
            id: frame

            anchors.horizontalCenter: parent.horizontalCenter
            size: 124
            y: card.namesAbove ? name.height + 4 + card.healthRoom : 0
        }
        Bar {
            id: health

            anchors.horizontalCenter: parent.horizontalCenter
            fillColor: Theme.cinnabar
            height: 30
            objectName: "hp"
            width: 164
            y: card.namesAbove ? name.height + 3 : frame.height + 4

            Label {
                anchors.centerIn: parent
                color: Theme.moon
                font.pixelSize: 28
                objectName: "text"
            }
        }
        Plate {
            id: name

            anchors.horizontalCenter: parent.horizontalCenter
            maximumWidth: card.width
            y: card.namesAbove ? 0 : frame.height + 4 + card.healthRoom
        }
    }
}
