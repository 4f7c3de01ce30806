#include "ui/pages/role/CultivationPage.h"

#include "core/time/TimeTool.h"

namespace {

constexpr std::uint64_t LongestShownTime = 8 * TimeTool::Hour;

}  // namespace

void CultivationPage::OnOpen() {
    BindClose();
    Refresh();
    SetButtonAction("content/btnReceive", [this] { StartCollection(GetHangTime()); });
}

BasePage::Events CultivationPage::GetNetEvents() {
    return {Regist(&CultivationPage::McCsReceiveHangExp)};
}

void CultivationPage::Refresh() {
    SetTextContent("content/curTime", "当前修炼时间:" + TimeTool::GetTimeText(GetHangTime(LongestShownTime)));
}
