import QtQuick
import QtQuick.Layouts
import "Kit"

WaitPage {
    Bar {
        Layout.margins: 16
    }
}
