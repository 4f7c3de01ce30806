import QtQuick
import QtQuick.Layouts
import "Kit"

RankingPage {
    hasHelp: true
    title: "仙战"

    List {
        Layout.fillHeight: false
        objectName: "listContent"
        padding: 12
    }
    Button {
        isPrimary: true
        objectName: "btnChallenge"
        text: "随机挑战"
    }
}
