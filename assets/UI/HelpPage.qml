import QtQuick
import QtQuick.Layouts
import "Kit"

PopupPage {
    title: "说明"

    PaperList {
        objectName: "listContent"

        template: Item {
            implicitHeight: section.implicitHeight + 40

            Group {
                id: section

                spacing: 12
                width: parent.width
                y: 20

                Heading {
                    labelName: "txtTitle"
                }
                Paragraph {
                    Layout.leftMargin: 40
                    font.pixelSize: 36
                    objectName: "txtContent"
                }
            }
        }
    }
}
