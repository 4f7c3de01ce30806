import QtQuick
import "Kit"

// Opens below the formation, which stays in view and undimmed; the card there shows the monster's picture.
RecordPopup {
    maximumHeight: 1880 - 1010
    panelTop: height - panelHeight - 40
    shade.color: "transparent"
}
