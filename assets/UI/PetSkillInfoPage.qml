import QtQuick
import "Kit"

RecordPopup {}
