pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import "Kit"

SheetPage {
    title: "角色"

    Tabs {
        isPaper: false
    }
    Item {
        Layout.fillHeight: true
        Layout.fillWidth: true
        objectName: "context"

        TabPanel {
            objectName: "attr"

            AttrSection {
                objectName: "baseAttr"
                title: "基础属性"
            }
            AttrSection {
                objectName: "specialAttr"
                title: "特殊属性"
            }
            Surface {
                isPaper: false
                objectName: "exp"
                spacing: 24

                StatusLine {
                    label: "挂机时间"
                    objectName: "hangExp"
                }
                StatusLine {
                    label: "修炼时间"
                    objectName: "extendExp"

                    Button {
                        isSmall: true
                        objectName: "btnReceive"
                        text: "修炼"
                    }
                }
                StatusLine {
                    label: "当前修为"
                    objectName: "curExp"

                    Button {
                        isPrimary: true
                        isSmall: true
                        objectName: "btnUp"
                        text: "突破"
                    }
                }
            }
        }
        TabPanel {
            objectName: "equip"

            SlotCount {
                label: "可穿戴法宝数量"
            }
            List {
                id: equipList

                objectName: "equipList"
                spacing: 16

                template: Slot {
                    prompt: "穿戴法宝"

                    Caption {
                        anchors.centerIn: parent
                        objectName: "next"
                        text: "境界提升后开启"
                    }
                }
            }
            Footnote {
                text: "境界越高，可穿戴的法宝越多"
                visible: equipList.implicitHeight < 860
            }
        }
        TabPanel {
            objectName: "gf"

            Heading {
                text: "主修功法"
            }
            List {
                Layout.fillHeight: false
                objectName: "mainList"

                template: Slot {
                    kind: "主修"
                    prompt: "选择主修功法"
                }
            }
            Heading {
                Layout.topMargin: Theme.gap
                text: "辅修功法"
            }
            SlotCount {
                label: "可辅修功法数量"
            }
            List {
                emptyText: "境界提升后方可辅修"
                objectName: "lessList"
                spacing: 16

                template: Slot {
                    kind: "辅修"
                    prompt: "选择辅修功法"
                }
            }
            Footnote {
                text: "功法进度越高，提供的属性越多"
            }
        }
        TabPanel {
            objectName: "skill"

            Heading {
                objectName: "tabs"
                text: "出战技能"
            }
            List {
                objectName: "list"
                spacing: 24

                template: Slot {
                    implicitHeight: 210
                    kind: "技能"
                    prompt: "装备技能"
                }
            }
        }
        TabPanel {
            objectName: "element"

            Group {
                objectName: "attr"

                Heading {
                    text: "五行属性"
                }
                List {
                    objectName: "ItemList"
                    spacing: 16

                    template: ElementRow {}
                }
            }
        }
    }

    component TabPanel: Group {
        anchors.fill: parent
        anchors.margins: 8
    }
    component Footnote: EmptyNote {
        Layout.alignment: Qt.AlignHCenter
    }
    component AttrText: Line {
        property alias name: name.text

        Layout.preferredWidth: 100
        spacing: 8

        Caption {
            id: name

            font.pixelSize: 34
            objectName: "txtName"
        }
        Label {
            Layout.fillWidth: true
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignRight
            minimumPixelSize: 28
            objectName: "txtValue"
        }
    }
    component AttrSection: Group {
        property alias title: heading.text

        Layout.fillHeight: false
        spacing: 8

        Heading {
            id: heading
        }
        List {
            objectName: "ItemList"
            padding: 12

            template: Line {
                height: 86
                spacing: 48

                AttrText {
                    objectName: "attr1"
                }
                AttrText {
                    objectName: "attr2"
                }
            }
        }
    }
    component StatusLine: Line {
        property alias label: row.label

        spacing: 28

        ValueRow {
            id: row

            hasRule: false
        }
    }
    component SlotCount: ValueRow {
        hasRule: false
        labelName: ""
        objectName: "txtEquipCount"
    }
    component Slot: SlotButton {
        property alias kind: seal.text
        property alias prompt: prompt.text

        AddPrompt {
            id: prompt

            objectName: "empty"
        }
        Line {
            anchors.fill: parent
            anchors.margins: 28
            objectName: "info"
            spacing: 24

            Seal {
                id: seal

                color: Theme.panelLight
                labelName: "txtType"
                rimColor: Theme.dimGold
            }
            Label {
                Layout.fillWidth: true
                font.pixelSize: Theme.headingSize
                objectName: "txtName"
            }
            Caption {
                objectName: "txtGrade"
            }
            Button {
                isSmall: true
                objectName: "btnDown"
                text: "卸下"
            }
        }
    }
    // The seal shows the element with which the row's names begin.
    component ElementRow: Surface {
        id: element

        readonly property var tints: ({
                "金": Theme.gold,
                "木": Theme.jade,
                "水": Theme.water,
                "火": Theme.cinnabar,
                "土": Theme.earth
            })

        isPaper: false
        padding: 34

        Line {
            spacing: 48

            Seal {
                color: element.tints[text] ?? Theme.panelLight
                radius: size / 2
                size: 132
                text: damage.name.charAt(0)
            }
            Group {
                AttrText {
                    id: damage

                    objectName: "attr1"
                }
                Rule {}
                AttrText {
                    objectName: "attr2"
                }
            }
        }
    }
}
