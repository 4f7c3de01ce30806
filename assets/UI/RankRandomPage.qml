import QtQuick
import QtQuick.Layouts
import "Kit"

RankingPage {
    fitsContent: true
    title: "选择对手"

    Caption {
        Layout.fillWidth: true
        font.pixelSize: 34
        horizontalAlignment: Text.AlignHCenter
        text: "轻触一位道友,查看虚实"
    }
}
