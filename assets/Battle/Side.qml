pragma ComponentBehavior: Bound
import QtQuick
import "../UI/Kit"

// One side of a battle: "def" faces down from above, and "atk" up from below.
Formation {
    id: side

    // Without icons, a card bears the last Chinese character of its name.
    property bool hasIcons: true

    // The card "BattleNode" of a slot that a fighter takes.
    property Component card: FighterCard {
        id: card

        facesDown: side.facesDown
        visible: false
        x: 4
        y: (side.rowHeight - height) / 2

        Label {
            anchors.centerIn: card.frame
            color: Theme.paleGold
            font.pixelSize: 80
            opacity: card.frame.opacity
            text: side.hasIcons ? "" : (card.plate.text.match(/[\u4e00-\u9fff]/g) ?? ["人"]).pop()
        }
    }

    objectName: facesDown ? "def" : "atk"
    rowHeight: 212
    width: 1060
    x: 10

    slot: Item {
        objectName: "slot"
    }
}
