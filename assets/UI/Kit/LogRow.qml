import QtQuick

// A line of a chat or a log, "txtContent". A long one wraps.
Item {
    implicitHeight: words.implicitHeight + 6

    Paragraph {
        id: words

        font.pixelSize: 32
        objectName: "txtContent"
        width: parent.width - 16
    }
}
