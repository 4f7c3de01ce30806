import QtQuick
import QtQuick.Layouts
import "Kit"

// Stands where a phone would show a rewarded advert, and says that it is none.
Item {
    anchors.fill: parent

    Shade {}
    Panel {
        anchors.centerIn: parent
        objectName: "content"
        width: 840

        Heading {
            text: "广告占位"
        }
        Paragraph {
            horizontalAlignment: Text.AlignHCenter
            text: "这里只是本地占位画面。\n它不是真实广告，也不会联网。"
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: 40
            color: Theme.paleGold
            font.pixelSize: Theme.titleSize
            objectName: "txtTime"
        }
        Button {
            objectName: "btnClose"
            text: "关闭（放弃奖励）"
        }
    }
}
