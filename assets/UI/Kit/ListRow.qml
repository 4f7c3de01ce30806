import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Xianyun

// A row that can be tapped, with its children side by side. With `checkable` it serves as a tab list's row.
T.Button {
    id: row

    default property alias items: line.data

    Layout.fillWidth: true
    focusPolicy: Qt.NoFocus
    implicitHeight: Math.max(108, line.implicitHeight + 28)

    Box {
        anchors.fill: parent
        color: Theme.gold
        opacity: row.down || row.checked ? 0.3 : 0.1
        visible: row.down || row.checked || row.hovered
    }
    Rule {
        anchors.bottom: parent.bottom
        width: parent.width
    }
    RowLayout {
        id: line

        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 24
    }
}
