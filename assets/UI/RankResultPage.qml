import QtQuick
import "Kit"

OutcomePage {}
