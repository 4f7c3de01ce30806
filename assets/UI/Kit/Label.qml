import QtQuick

// One line of text in the ink of the surface that it lies on. It elides when it lacks room.
Text {
    readonly property bool liesOnPaper: Theme.liesOnPaper(parent)

    color: liesOnPaper ? Theme.ink : Theme.moon
    elide: Text.ElideRight
    font.pixelSize: Theme.bodySize
    // The game's bright colours are made for a dark ground. On paper a darker edge gives them body.
    style: liesOnPaper && color.hsvValue > 0.7 ? Text.Raised : Text.Normal
    styleColor: Qt.darker(color, 1.8)
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
}
