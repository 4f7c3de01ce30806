import QtQuick

// The state "show" of a banner: `item` fades in, stays, and has faded out after `time` milliseconds.
SequentialAnimation {
    id: flash

    required property Item item
    required property int time

    objectName: "show"

    NumberAnimation {
        duration: 100
        from: 0.3
        property: "opacity"
        target: flash.item
        to: 1
    }
    PauseAnimation {
        duration: flash.time - 250
    }
    NumberAnimation {
        duration: 150
        property: "opacity"
        target: flash.item
        to: 0
    }
}
