import QtQuick
import QtQuick.Layouts

// The sheet of another player or of a pet: "title/txtLv", "tabs", and under "context" the panels "attr" and
// "skill", each with a "list". Children go under the panels.
SheetPage {
    id: page

    // Items under the attributes.
    property alias attrItems: attr.data
    property alias attrColumns: attrList.columns
    // Further panels, which the page gives tabs.
    property alias panels: context.data
    // The names of further panels, which have no tab.
    property alias sparePanels: spares.model

    titleBar.implicitHeight: 164
    titleItems: Item {
        Label {
            color: Theme.gold
            font.pixelSize: 34
            horizontalAlignment: Text.AlignHCenter
            objectName: "txtLv"
            width: page.titleBar.width
            y: 38
        }
    }

    Tabs {
        isPaper: false
    }
    Group {
        id: context

        objectName: "context"

        Group {
            id: attr

            objectName: "attr"

            PaperList {
                id: attrList

                columnSpacing: 44
                columns: 2
                isPaper: false
                objectName: "list"

                template: ValueRow {
                    padding: 11
                }
            }
        }
        Group {
            objectName: "skill"
            visible: false

            PaperList {
                emptyText: "没有装备技能"
                isPaper: false
                objectName: "list"

                template: ListRow {
                    Label {
                        Layout.fillWidth: true
                        objectName: "txtName"
                    }
                    Caption {
                        text: "详情"
                    }
                }
            }
        }
        Repeater {
            id: spares

            Item {
                required property string modelData

                objectName: modelData
                visible: false
            }
        }
    }
}
