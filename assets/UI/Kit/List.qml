import QtQuick
import QtQuick.Layouts
import Xianyun

// A scrolling list widget without a surface of its own; its rows are copies of `template`. It is as tall as
// its rows unless the layout says otherwise. Children go above the rows and do not scroll.
Item {
    id: list

    default property alias items: head.data
    property Component template: ValueRow {}
    readonly property Item content: rows
    // Seconds between two rows appearing; 0 shows all at once.
    property real time: 0
    // These two are read when the list is filled as a tab list.
    property bool isExclusive: true
    property bool allowsNone: false
    property alias columns: rows.columns
    property int spacing: 0
    property int columnSpacing: spacing
    property int padding: 0
    property string emptyText
    // Keeps the last row in view as rows arrive, as a log does.
    property bool followsEnd: false
    readonly property bool isEmpty: rows.count === 0

    function scrollTo(y) {
        scroller.contentY = y;
    }
    function scrollToTop() {
        scrollTo(0);
    }
    function showEnd() {
        if (followsEnd && !scroller.moving)
            scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height);
    }

    Layout.fillHeight: true
    Layout.fillWidth: true
    implicitHeight: head.height + (isEmpty && emptyText ? note.implicitHeight : scroller.contentHeight)

    Column {
        id: head

        width: rows.width
        x: list.padding
    }
    Scroller {
        id: scroller

        anchors.fill: parent
        anchors.topMargin: head.height
        contentHeight: rows.implicitHeight + 2 * rows.y

        onContentHeightChanged: list.showEnd()
        onHeightChanged: list.showEnd()

        Rows {
            id: rows

            columnSpacing: list.columnSpacing
            spacing: list.spacing
            width: list.width - 2 * list.padding
            x: list.padding
            y: list.padding / 3
        }
    }
    EmptyNote {
        id: note

        anchors.centerIn: scroller
        text: list.emptyText
        visible: list.isEmpty && list.emptyText !== ""
    }
}
