import QtQuick
import "Kit"

RecordPopup {
    hasIcon: true
}
