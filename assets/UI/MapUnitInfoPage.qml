import QtQuick
import "Kit"

RecordPopup {
    hasDescription: description !== ""
}
