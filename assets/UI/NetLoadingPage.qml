import QtQuick
import "Kit"

WaitPage {}
