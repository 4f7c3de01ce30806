import QtQuick
import QtQuick.Templates as T
import Xianyun

// A slot that can be tapped: the occupant's card "BattleNode", and the mark "empty" for when there is none.
T.Button {
    id: slot

    property alias emptyName: mark.objectName
    property alias hasPlus: plus.visible

    focusPolicy: Qt.NoFocus
    objectName: "slot"
    opacity: down ? 0.7 : 1

    Box {
        id: mark

        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.well
        height: 124
        objectName: "empty"
        radius: Theme.radius
        rimColor: Theme.dimGold
        width: 124
        y: card.y

        Glyph {
            id: plus

            anchors.centerIn: parent
            name: "Plus"
            size: 60
            visible: false
        }
    }
    UnitCard {
        id: card

        hasHealth: false
        width: slot.width
        // Centred for a name of two lines, so that the frames of a row stay level whatever the names.
        y: (slot.height - 200) / 2
    }
}
