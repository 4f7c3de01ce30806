import QtQuick
import "../UI/Kit"

DemoPage {
    about: "在风景上点击，记下坐标；点在这块面板上则不算。按住拖动，画出拖过的方框。"
    keys: ["[鼠标左键] 点击或拖动"]
    title: "PointerProbe 指针"
    logHeight: 360
}
