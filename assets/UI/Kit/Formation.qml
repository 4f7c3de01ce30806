import QtQuick
import QtQuick.Layouts

// The ten slots of one side, "formation", for a constant list: 0 to 4 are the front row and 5 to 9 the back.
// `slot` must have a name. The front row is on top unless the side `facesDown`.
Item {
    id: formation

    property alias slot: slots.delegate
    property bool facesDown: false
    property int rowHeight: 230

    function place() {
        for (let i = 0; i < slots.count; ++i) {
            const item = slots.itemAt(i);
            if (!item)
                continue;
            item.width = width / 5;
            item.height = rowHeight;
            item.x = i % 5 * item.width;
            item.y = (i < 5) === facesDown ? rowHeight : 0;
        }
    }

    Layout.fillWidth: true
    implicitHeight: 2 * rowHeight
    implicitWidth: 1040
    objectName: "formation"

    Component.onCompleted: place()
    onWidthChanged: place()

    Repeater {
        id: slots

        model: 10

        delegate: FormationSlot {}
    }
}
