import QtQuick

// Quiet, small text beside or under something more important.
Label {
    color: liesOnPaper ? Theme.paleInk : Theme.muted
    font.pixelSize: Theme.smallSize
}
