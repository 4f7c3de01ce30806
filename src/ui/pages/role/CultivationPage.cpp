#include "ui/pages/role/CultivationPage.h"

#include "core/time/TimeTool.h"

void CultivationPage::OnOpen() {
    BindClose();
    Refresh();
    SetButtonAction("content/btnReceive", [this] { StartCollection(GetHangTime()); });
}

BasePage::Events CultivationPage::GetNetEvents() {
    return {Regist(&CultivationPage::McCsReceiveHangExp)};
}

void CultivationPage::Refresh() {
    // The limit of the role's level, as for the collection that the button starts.
    SetTextContent("content/curTime", "当前修炼时间:" + TimeTool::GetTimeText(GetHangTime()));
}
