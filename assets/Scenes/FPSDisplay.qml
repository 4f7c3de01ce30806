import QtQuick
import "../UI/Kit"

DemoPage {
    about: "左上角显示平滑后的帧率和每帧用时。"
    title: "FPSDisplay 帧率"
    logHeight: 0
    topMargin: 90
}
