import QtQuick
import QtQuick.Layouts
import "Kit"

SheetPage {
    fitsContent: true
    title: "生活"

    GridLayout {
        Layout.margins: 12
        columnSpacing: 28
        columns: 2
        objectName: "list"
        rowSpacing: 28

        FeatureCard {
            hint: "采药入炉，凝炼成丹"
            objectName: "btnAlchemy"
            picture: "gourd_orange"
            text: "炼丹"
        }
        FeatureCard {
            hint: "播下灵种，静候花开"
            objectName: "btnPlant"
            picture: "seedling_green"
            text: "灵田"
        }
        FeatureCard {
            hint: "熔金化石，铸就法宝"
            objectName: "btnForging"
            picture: "ore_orange"
            text: "炼器"
        }
        FeatureCard {
            hint: "吐纳周天，积攒修为"
            objectName: "btnCultivation"
            picture: "lotus_gold"
            text: "修炼"
        }
        FeatureCard {
            hint: "驯养灵兽，结伴同行"
            objectName: "btnPet"
            picture: "egg_jade"
            text: "灵兽"
        }
        FeatureCard {
            hint: "排兵布阵，以待强敌"
            objectName: "btnBattle"
            picture: "scroll_red"
            text: "备战"
        }
    }
}
