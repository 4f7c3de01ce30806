import QtQuick

// The round buttons that every hub has, "btns". Children follow them.
Row {
    objectName: "btns"
    spacing: 15
    x: 19

    Medallion {
        glyph: "Menu/Map"
        objectName: "btnMap"
        text: "地图"
    }
    Medallion {
        glyph: "Menu/Task"
        objectName: "btnTask"
        text: "任务"
    }
    Medallion {
        glyph: "Menu/Tower"
        objectName: "btnTower"
        text: "通天塔"
    }
    Medallion {
        glyph: "Menu/Rank"
        objectName: "btnRank"
        text: "仙战"
    }
    Medallion {
        glyph: "Menu/Mall"
        objectName: "btnMall"
        text: "商城"
    }
}
