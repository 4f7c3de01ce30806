import QtQuick

// One line of text in the ink of the surface that it lies on. It elides when it lacks room.
Text {
    readonly property bool liesOnPaper: Theme.liesOnPaper(parent)

    color: liesOnPaper ? Theme.ink : Theme.moon
    elide: Text.ElideRight
    font.pixelSize: Theme.bodySize
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
}
