import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Xianyun

// A large button for a menu: a picture of the icon atlas over the caption "Text" and a line of explanation.
T.Button {
    id: card

    required property string picture
    property string hint

    Layout.fillWidth: true
    Layout.preferredWidth: 100
    focusPolicy: Qt.NoFocus
    implicitHeight: implicitContentHeight + 2 * padding
    padding: 32

    background: Box {
        color: card.down ? Theme.well : Qt.lighter(Theme.panelLight, card.hovered ? 1.3 : 1.1)
        radius: Theme.radius
        rimColor: card.down || card.hovered ? Theme.gold : Theme.dimGold
        shading: 0.35
    }
    contentItem: ColumnLayout {
        spacing: 10

        IconFrame {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 8
            radius: size / 2
            size: 176
            source: Qt.resolvedUrl("../../Atlas/Icon/" + card.picture + ".svg")
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            color: Theme.paleGold
            font.letterSpacing: 4
            font.pixelSize: 46
            objectName: "Text"
            text: card.text
        }
        Caption {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: card.hint
        }
    }
}
