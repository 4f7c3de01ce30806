import QtQuick
import "Kit"

DialogPage {
    Input {}
}
