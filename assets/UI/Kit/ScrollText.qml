import QtQuick
import QtQuick.Layouts

// A description that scrolls when it is long: "txtDes/Viewport/Content/text".
Item {
    property alias text: paragraph.text
    property int maximumHeight: 330

    Layout.fillWidth: true
    implicitHeight: Math.min(maximumHeight, paragraph.implicitHeight)
    objectName: "txtDes"

    Scroller {
        id: viewport

        anchors.fill: parent
        contentHeight: paragraph.implicitHeight
        objectName: "Viewport"

        Item {
            height: paragraph.height
            objectName: "Content"
            width: viewport.width

            Paragraph {
                id: paragraph

                font.pixelSize: 36
                objectName: "text"
                width: parent.width - 16
            }
        }
    }
}
