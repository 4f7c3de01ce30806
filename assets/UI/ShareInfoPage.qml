import QtQuick
import "Kit"

FighterPage {
    sparePanels: ["equip", "gf", "element", "aptitude"]

    attrItems: ButtonList {}
}
