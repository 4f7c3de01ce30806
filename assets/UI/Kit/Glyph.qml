import QtQuick
import Xianyun

// A small one-colour drawing of the Art folder, such as "Close", "Plus" or "Tick".
Picture {
    required property string name
    property int size: 48

    color: Theme.paleGold
    implicitHeight: size
    implicitWidth: size
    source: Qt.resolvedUrl("../Art/" + name + ".svg")
}
