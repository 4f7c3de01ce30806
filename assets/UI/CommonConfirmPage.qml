import QtQuick
import "Kit"

DialogPage {
    Paragraph {
        horizontalAlignment: Text.AlignHCenter
        objectName: "txtContent"
    }
}
