import QtQuick
import "Kit"

RecordPopup {
    hasHelp: true
}
