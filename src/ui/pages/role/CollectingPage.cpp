/*
 * Turns idle time into cultivation in two popups: the player first picks a gong fa from a list,
 * then a number of rounds, and only then does a request go to the server. The idle time and the
 * cap on rounds are worked out once at the start and carried through both popups by value. Nothing
 * changes locally on sending; the page is redrawn when the reply arrives.
 */
#include "ui/pages/role/CollectingPage.h"

#include "client/mirrors/LevelManager.h"
#include "client/mirrors/RoleManager.h"
#include "core/text/NumberText.h"
#include "core/time/TimeTool.h"
#include "protocol/codes/ShortNames.h"
#include "ui/pages/role/CultivationPreview.h"

namespace {

constexpr std::uint32_t MaxRoundsAtOnce = 99;

}  // namespace

// The inner min keeps the unsigned subtraction from wrapping: with a last collection at 1000 and a
// clock at 900 it gives 900 - 900 = 0, where 900 - 1000 would wrap to a huge number and be cut to
// the full limit. With a clock at 1600 and a limit of 500, the 600 seconds passed count as 500.
std::uint64_t CollectingPage::GetHangTime() {
    const auto limit = static_cast<std::uint64_t>(LevelManager::GetRoleGradeConfig().MaxCultivationTime);
    const std::uint64_t now = TimeTool::GetCurTime();
    return std::min(now - std::min(now, RoleManager::role().last_receive_time()), limit);
}

void CollectingPage::StartCollection(std::uint64_t hangTime) {
    const auto maxRounds = static_cast<int>(std::min(RoleManager::GetMaxCultivationCount(), MaxRoundsAtOnce));
    if (maxRounds == 0) return CommonTip(fmt::format("当前修炼时间不足{0}秒", GameConst::Cultivation_Round));

    const auto showChoice = [=, this](const GongFaManager::Ptr& gongFa, const Node& row) {
        const auto& config = ConfigManager::Require<GongFaInfoConfig>(gongFa->config_id());
        // The preview holds references to the two configs, and its copies live on in the button
        // and the number popup, so both configs must outlive those.
        const CultivationPreview preview{.grade = LevelManager::GetRoleGradeConfig(),
                                         .gongFa = config,
                                         .roleExp = LevelManager::GetExp(LevelType::Cultivation),
                                         .gongFaExp = gongFa->exp(),
                                         .hangTime = hangTime,
                                         .storedTime = RoleManager::role().cultivation_time()};
        const auto name = fmt::format("{} ({})", config.Name, NumberText::Percent(preview.Progress()));
        SetTextContentAndQualityColor(row / "txtName", name, config.Quality, false);
        SetTextContent(row / "txtCount", GongFaManager::IsEquipped(*gongFa) ? "装备中" : "");
        SetButtonAction(row, [=] { AskForRounds(gongFa->guid(), preview, maxRounds); });
    };
    auto choices = GongFaManager::GetAllItem();
    GongFaManager::Sort(choices);
    OpenCommonListPage("选择功法", [=, this](const Node& items) { SetItemList(items, choices, showChoice); });
}

void CollectingPage::AskForRounds(std::int64_t gongFaGuid, const CultivationPreview& preview, int maxRounds) {
    const auto collect = [gongFaGuid](int rounds) {
        CloseCurPage();  // The list of gong fa.
        CS_RECEIVE_HANG_EXP_REQ req;
        req.set_gf_guid(gongFaGuid);
        req.set_count(rounds);
        send().RECEIVE_HANG_EXP(req);
    };
    OpenCommonNumPage("转换修为", std::bind_front(&CultivationPreview::Describe, preview), collect, 0,
                      maxRounds);
}

void CollectingPage::McCsReceiveHangExp(const CS_RECEIVE_HANG_EXP_RSP& rsp) {
    // Comes before the check, so a refused request redraws the page too.
    Refresh();
    if (!ReportRefusal(rsp, "获取修为失败:")) CommonTip(fmt::format("获取修为:{}", rsp.exp()));
}
