import QtQuick

// The view of a clickable text. It says which of its links was tapped.
Paragraph {
    property int tappedLink: 0

    signal tapped

    onLinkActivated: link => {
        tappedLink = Number(link);
        tapped();
    }
}
