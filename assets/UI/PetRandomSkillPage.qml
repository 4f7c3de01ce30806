pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Xianyun
import "Kit"

SheetPage {
    // One set: its heading, its "list" and the button that chooses it. Children lie over the list.
    component Offer: Group {
        default property alias cover: well.data
        property alias heading: heading.text
        property alias choice: button.text

        Layout.preferredWidth: 1

        Heading {
            id: heading
        }
        Item {
            id: well

            Layout.fillWidth: true
            implicitHeight: 500

            PaperList {
                anchors.fill: parent
                emptyText: "尚未重置"
                isPaper: false
                objectName: "list"
                padding: 12

                template: ListRow {
                    implicitHeight: 120

                    Group {
                        Layout.fillHeight: false
                        spacing: 10

                        Label {
                            Layout.fillWidth: true
                            font.pixelSize: 34
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 28
                            objectName: "txtName"
                        }
                        Bar {
                            color: Theme.rule
                            implicitHeight: 18
                        }
                    }
                }
            }
        }
        // The buttons come and go, and their room stays.
        Item {
            Layout.fillWidth: true
            implicitHeight: button.implicitHeight

            Button {
                id: button

                anchors.fill: parent
                objectName: "btnSelect"
            }
        }
    }

    fitsContent: true

    Line {
        objectName: "skills"

        Offer {
            choice: "保留"
            heading: "当前"
            objectName: "lastSkill"
        }
        Offer {
            choice: "替换"
            heading: "重置后"
            objectName: "randomSkill"

            // A veil with lights that wheel inwards, and then scatter as it lifts.
            Box {
                id: veil

                anchors.fill: parent
                color: Theme.well
                objectName: "anim"
                radius: Theme.radius
                rimColor: Theme.gold
                visible: false

                onVisibleChanged: visible ? roll.restart() : roll.stop()

                Item {
                    id: wheel

                    property real turn
                    property real reach

                    anchors.centerIn: parent

                    Repeater {
                        model: 8

                        Glyph {
                            required property int index
                            readonly property real angle: (wheel.turn + index / 8) * 2 * Math.PI

                            color: "white"
                            name: "Orb"
                            size: 84
                            x: wheel.reach * Math.cos(angle) - size / 2
                            y: wheel.reach * Math.sin(angle) - size / 2
                        }
                    }
                }
                ParallelAnimation {
                    id: roll

                    NumberAnimation {
                        duration: 1300
                        from: 0
                        property: "turn"
                        target: wheel
                        to: 1
                    }
                    SequentialAnimation {
                        PropertyAction {
                            property: "opacity"
                            target: veil
                            value: 1
                        }
                        NumberAnimation {
                            duration: 600
                            easing.type: Easing.InQuad
                            from: 170
                            property: "reach"
                            target: wheel
                            to: 10
                        }
                        ParallelAnimation {
                            NumberAnimation {
                                duration: 700
                                easing.type: Easing.OutQuad
                                property: "reach"
                                target: wheel
                                to: 180
                            }
                            NumberAnimation {
                                duration: 700
                                property: "opacity"
                                target: veil
                                to: 0
                            }
                        }
                    }
                }
            }
        }
    }
    Rule {}
    Label {
        Layout.alignment: Qt.AlignHCenter
        objectName: "txtMat"
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: reroll.implicitHeight

        Button {
            id: reroll

            anchors.fill: parent
            isPrimary: true
            objectName: "btnRandom"
            text: "重置"
        }
    }
}
