import QtQuick
import QtQuick.Layouts

// A `Formation` with a heading over each of its two rows.
Item {
    property alias slot: formation.slot
    property alias facesDown: formation.facesDown
    property alias rowHeight: formation.rowHeight

    Layout.fillWidth: true
    implicitHeight: formation.implicitHeight

    Formation {
        id: formation

        rowHeight: 300
        width: parent.width
        y: 24
    }
    Heading {
        text: "前排"
        width: parent.width
        y: formation.facesDown ? formation.rowHeight : 0
    }
    Heading {
        text: "后排"
        width: parent.width
        y: formation.facesDown ? 0 : formation.rowHeight
    }
}
