import QtQuick
import "Kit"

// At the top, so that a monster's popup below leaves the formation in view.
SheetPage {
    fitsContent: true
    panelTop: 170
    title: "敌方阵容"

    Group {
        objectName: "context"

        FormationBoard {
            facesDown: true
            rowHeight: 260
        }
        Button {
            isPrimary: true
            objectName: "btnAtk"
            text: "挑战"
        }
    }
}
