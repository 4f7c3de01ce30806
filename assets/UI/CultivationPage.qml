import QtQuick
import QtQuick.Layouts
import "Kit"

SheetPage {
    fitsContent: true
    title: "修炼"

    IconFrame {
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: 40
        radius: size / 2
        size: 340
        source: Qt.resolvedUrl("../Atlas/Icon/lotus_gold.svg")
    }
    Label {
        Layout.alignment: Qt.AlignHCenter
        color: Theme.paleGold
        font.pixelSize: Theme.titleSize
        objectName: "curTime"
    }
    Caption {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: 40
        text: "离开时也在修炼。择一门功法，可将时间化为修为。"
    }
    Button {
        isPrimary: true
        objectName: "btnReceive"
        text: "转换修为"
    }
}
