import QtQuick
import "Kit"

RecordPopup {
    titleBar.objectName: ""
}
