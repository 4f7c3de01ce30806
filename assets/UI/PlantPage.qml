import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Xianyun
import "Kit"

SheetPage {
    component Plot: T.Button {
        id: plot

        focusPolicy: Qt.NoFocus
        implicitHeight: 370

        background: Box {
            color: plot.down || plot.hovered ? Theme.panelLight : Theme.well
            radius: Theme.radius
            rimColor: herb.visible ? Theme.dimGold : Theme.rule
        }

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 80
            source: Qt.resolvedUrl("Art/Soil.svg")
            width: 320
            y: 160
        }
        Picture {
            id: herb

            anchors.horizontalCenter: parent.horizontalCenter
            height: 190
            objectName: "icon"
            width: 190
            y: 24
        }
        Glyph {
            anchors.centerIn: herb
            color: Theme.muted
            name: "Plus"
            size: 64
            visible: !herb.visible
        }
        Label {
            color: Theme.paleGold
            font.pixelSize: Theme.headingSize
            horizontalAlignment: Text.AlignHCenter
            objectName: "txtName"
            width: plot.width
            y: 250
        }
        Caption {
            font.pixelSize: 34
            horizontalAlignment: Text.AlignHCenter
            objectName: "txtTime"
            width: plot.width
            y: 308
        }
        Caption {
            font.pixelSize: Theme.bodySize
            horizontalAlignment: Text.AlignHCenter
            objectName: "lblBlank"
            text: "空闲"
            width: plot.width
            y: 276
        }
    }

    title: "灵田"

    ValueRow {
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        hasRule: false
        label: "剩余加速时间"
        labelName: ""
        objectName: "txtAddTime"
    }
    List {
        columns: 2
        objectName: "plants"
        padding: 3
        spacing: 14

        template: Plot {}
    }
    Line {
        objectName: "funcs"

        Button {
            objectName: "btnCreate"
            text: "一键种植"
        }
        Button {
            isPrimary: true
            objectName: "btnCollect"
            text: "一键收获"
        }
    }
}
