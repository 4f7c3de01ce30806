import QtQuick
import QtQuick.Layouts
import "Kit"

PopupPage {
    panelName: ""
    title: "创建角色"

    Caption {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 16
        font.pixelSize: 34
        text: "道友如何称呼？请留下二至五个汉字"
    }
    Line {
        Layout.bottomMargin: 24

        Input {
            horizontalAlignment: TextInput.AlignHCenter
            objectName: "inputName"
            placeholderText: "姓名"
        }
        Button {
            implicitHeight: 100
            isSmall: true
            objectName: "btnRandom"
            text: "随机"
        }
    }
    Button {
        isPrimary: true
        objectName: "btnConfirm"
        text: "开始修行"
    }
}
