import QtQuick
import QtQuick.Layouts
import "Kit"

SheetPage {
    fitsContent: true
    title: "商城"

    Paragraph {
        Layout.topMargin: 16
        horizontalAlignment: Text.AlignHCenter
        text: "看完一段广告，便得一份机缘。"
    }
    Line {
        Layout.margins: 12
        objectName: "content"
        spacing: 28

        FeatureCard {
            hint: "观看广告，随机获得灵石"
            objectName: "btnLsAds"
            picture: "crystal_jade"
            text: "灵石"
        }
        FeatureCard {
            hint: "观看广告，随机获得道具"
            objectName: "btnItemAds"
            picture: "box_purple"
            text: "道具"
        }
    }
}
