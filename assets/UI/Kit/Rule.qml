import QtQuick
import QtQuick.Layouts
import Xianyun

// A dividing hairline.
Box {
    Layout.fillWidth: true
    color: Theme.liesOnPaper(parent) ? Theme.paperRule : Theme.rule
    implicitHeight: Theme.hairline
}
