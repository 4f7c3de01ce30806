pragma Singleton
import QtQuick

// Every colour and measure of the game. Measures are in the units of the 1080 x 1920 canvas.
QtObject {
    readonly property color night: "#0b1117"
    readonly property color panel: "#16222b"
    readonly property color panelLight: "#1f303c"
    readonly property color well: "#0f181f"
    readonly property color gold: "#c9a75c"
    readonly property color paleGold: "#e8d5a0"
    readonly property color dimGold: "#5d5439"
    readonly property color moon: "#f1e6c8"
    readonly property color muted: "#8fa0a8"
    readonly property color rule: "#2a3842"
    readonly property color cinnabar: "#a63a2b"
    readonly property color jade: "#4f9d7e"
    readonly property color water: "#3f6f9e"
    readonly property color earth: "#8a6240"
    readonly property color shade: "#a604070a"
    readonly property color plate: "#d90b1117"

    readonly property color paper: "#efe7d2"
    readonly property color paperRule: "#d6cbae"
    readonly property color ink: "#33302a"
    readonly property color paleInk: "#756d5b"

    readonly property int smallSize: 30
    readonly property int bodySize: 38
    readonly property int headingSize: 42
    readonly property int titleSize: 52

    readonly property int touch: 88
    readonly property int gap: 20
    readonly property int margin: 36
    readonly property int radius: 12
    readonly property int hairline: 2

    // The nearest item at or above `item` that has an `isPaper` property decides.
    function liesOnPaper(item) {
        while (item && item.isPaper === undefined)
            item = item.parent;
        return item ? item.isPaper : false;
    }
}
