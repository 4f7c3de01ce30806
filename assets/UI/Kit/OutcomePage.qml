import QtQuick
import QtQuick.Layouts

// The end of a battle: "content/win" or "content/lose" over the list "content/rewards", on a "mask".
Item {
    anchors.fill: parent

    Shade {
        background: Rectangle {
            color: "#d904070a"
        }
    }
    ColumnLayout {
        anchors.centerIn: parent
        objectName: "content"
        spacing: 48

        Verdict {
            isWin: true
        }
        Verdict {
            isWin: false
        }
        // Taps pass through to the mask, unless there is something to scroll.
        PaperList {
            Layout.leftMargin: 110
            Layout.maximumHeight: 1100
            Layout.rightMargin: 110
            emptyText: "一无所获"
            isPaper: false
            objectName: "rewards"

            template: NameRow {
                enabled: false
            }
        }
        Caption {
            Layout.alignment: Qt.AlignHCenter
            font.pixelSize: 34
            text: "轻触任意处返回"
        }
    }
}
