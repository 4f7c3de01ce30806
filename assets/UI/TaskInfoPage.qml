import QtQuick
import "Kit"

RecordPopup {
    description: "达成要求之后，便可在此领取奖励。"
}
