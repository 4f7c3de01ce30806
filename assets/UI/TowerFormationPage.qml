import QtQuick
import "Kit"

SheetPage {
    fitsContent: true
    title: "敌方阵容"

    Group {
        objectName: "context"

        FormationBoard {
            facesDown: true
        }
        Button {
            isPrimary: true
            objectName: "btnAtk"
            text: "挑战"
        }
    }
}
