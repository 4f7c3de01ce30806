import QtQuick
import QtQuick.Layouts
import "Kit"

SheetPage {
    fitsContent: true
    title: "敌方阵容"

    Group {
        objectName: "context"

        Item {
            Layout.fillWidth: true
            implicitHeight: formation.implicitHeight

            Formation {
                id: formation

                facesDown: true
                rowHeight: 300
                width: parent.width
                y: 24
            }
            Heading {
                text: "后排"
                width: parent.width
            }
            Heading {
                text: "前排"
                width: parent.width
                y: formation.rowHeight
            }
        }
        Button {
            isPrimary: true
            objectName: "btnAtk"
            text: "挑战"
        }
    }
}
