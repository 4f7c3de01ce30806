import QtQuick
import QtQuick.Layouts
import Xianyun

// Holds the screen under a small panel with "txtTitle". Children follow the title.
Item {
    default property alias items: panel.items

    anchors.fill: parent

    Shade {}
    Panel {
        id: panel

        anchors.centerIn: parent
        width: 720

        Picture {
            Layout.alignment: Qt.AlignHCenter
            implicitHeight: 90
            implicitWidth: 250
            source: Qt.resolvedUrl("../Art/Cloud.svg")
        }
        Paragraph {
            font.pixelSize: Theme.headingSize
            horizontalAlignment: Text.AlignHCenter
            objectName: "txtTitle"
        }
    }
}
