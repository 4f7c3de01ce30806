import QtQuick
import QtQuick.Layouts
import "Kit"

FighterPage {
    sparePanels: ["aptitude"]

    Group {
        Layout.fillHeight: false
        objectName: "bottom"

        List {
            Layout.fillHeight: false
            objectName: "listContent"
            padding: 12
        }
        Line {
            objectName: "btns"

            Button {
                isPrimary: true
                objectName: "btnBattle"
                text: "挑战"
            }
        }
    }
}
