/*
 * Shows the alchemy formulas by tier and sends requests to brew them. The dropdown picks a tier,
 * its tabs pick a formula into curSelectFormula_, and the details and both make buttons work from
 * that field. Either button checks the materials first, then Brew sends the request by way of a
 * progress page. The response redraws the details and level, as the held counts may have changed.
 */
#include "ui/pages/alchemy/AlchemyPage.h"

#include "client/Mirrors.h"
#include "client/phone/GameReport.h"
#include "core/text/StringExtend.h"
#include "game/BatchLimits.h"
#include "protocol/codes/ShortNames.h"
#include "ui/pages/bag/ItemRow.h"
#include "ui/pages/bag/PreItemInfoPage.h"
#include "ui/text/CraftText.h"

namespace {

using Material = BaseConfig::MadeMat;

constexpr int TierCount = 4;
constexpr float BrewSeconds = 1;
constexpr const char* LackingColor = "#FF0000";

int HeldCount(const Material& material) {
    return BagManager::GetItemCountByConfigId(material.itemId);
}

bool IsLacking(const Material& material) {
    return HeldCount(material) < material.count;
}

/// The attempts that the scarcest material allows, up to one batch.
int MaxAttempts(const AlchemyFormulaConfig& formula) {
    const auto attempts = formula.GetMats() | std::views::transform([](const Material& material) {
                              // Whole attempts only: 7 held at 3 each allow 2. A needed count of
                              // zero or less gives 0 instead of a division by zero.
                              return material.count > 0 ? HeldCount(material) / material.count : 0;
                          });
    // The minimum of an empty range is undefined, so a formula without materials is caught first.
    return attempts.empty() ? 0 : std::min<int>(std::ranges::min(attempts), GameLogic::MaxBatch);
}

void Brew(int formulaId, int attempts) {
    CS_MAKE_DANYAO_REQ req;
    req.set_formula_id(formulaId);
    req.set_count(attempts);
    // The callback holds its own copy of the request, since the local one ends with this call.
    OpenProgressPage("炼制中", BrewSeconds, [req] {
        BasePage::send().MAKE_DANYAO(req);
        GameReport::MakeDanYao();
    });
}

}  // namespace

void AlchemyPage::OnOpen() {
    curSelectFormula_ = nullptr;
    // Hidden until a tab is chosen, so that no button can reach the null formula.
    SetActive("content/info", false);
    BindClose();
    SetButtonAction("content/info/bottom/btnMake", [this] { MakeOne(); });
    SetButtonAction("content/info/bottom/btnMultiMake", [this] { MakeBatch(); });
    ShowLevel();

    std::vector<std::string> tiers;
    for (int tier = 1; tier <= TierCount; ++tier) tiers.push_back(fmt::format("{0}阶丹方", tier));
    // Dropdown indexes start at 0 and tiers at 1, so index 2 asks for tier 3.
    SetDropdown("content/dropdown", tiers, [this](int index) { ShowTier(index + 1); });
}

BasePage::Events AlchemyPage::GetNetEvents() {
    return {Regist(&AlchemyPage::McCsMakeDanyao)};
}

void AlchemyPage::ShowTier(int tier) {
    const auto formulas = ConfigManager::GetAlchemyFormulaConfigs(tier);
    std::vector<std::string> names;
    for (const auto* formula : formulas) names.push_back(formula->Name);
    // The names and the captured formulas share one order, so a tab's index finds its formula.
    SetTabs("content/formulas", std::move(names), [this, formulas](int index) {
        curSelectFormula_ = formulas[index];
        ShowFormula();
    });
}

void AlchemyPage::ShowFormula() {
    const auto& formula = *curSelectFormula_;
    const auto info = GetChild("content/info");
    SetActive(info, true);

    SetItemList(info / "mats", formula.GetMats(), [this](const Material& material, const Node& row) {
        ShowItem(row, material.itemId);
        SetTextContentAndColor(row / "txtCount", fmt::format("{0}/{1}", HeldCount(material), material.count),
                               IsLacking(material) ? LackingColor : GameColor::White);
    });
    SetItemList(info / "rewards", formula.GetRewardDatas(), [this](const auto& product, const Node& row) {
        ShowItem(row, product.itemId);
        // A negative minimum reads as 0: -1 to 3 becomes "0-3".
        SetTextContent(row / "txtCount", "{0}-{1}", std::max(0, product.minCount), product.maxCount);
    });

    const bool isLearned = DanfangManager::IsExist(formula.Id);
    SetActive(info / "bottom", isLearned);
    SetActive(info / "unLearn", !isLearned);
    SetTextContent(info / "bottom/lblRate/txtCount", StringExtend::ToPercentage(formula.BaseRate));
    SetTextContent(info / "bottom/lblExp/txtCount", formula.Exp);
}

void AlchemyPage::ShowItem(const Node& row, int itemId) {
    const auto* item = &ConfigManager::Require<ItemInfoConfig>(itemId);
    ShowItemRow(*this, row, *item, true);
    SetButtonAction(row, [item] { OpenTipPage<PreItemInfoPage>(item); });
}

void AlchemyPage::ShowLevel() {
    SetTextContent("content/txtLevel", GetAlchemyLevelText());
}

void AlchemyPage::MakeOne() {
    if (CheckMats()) Brew(curSelectFormula_->Id, 1);
}

void AlchemyPage::MakeBatch() {
    if (!CheckMats()) return;
    const auto& formula = *curSelectFormula_;
    const auto describe = [](int count) { return std::vector{fmt::format("炼制数量:{0}", count)}; };
    // Copies the id, so a later change of the selected formula can't alter what the dialog brews.
    const auto brew = [id = formula.Id](int count) { Brew(id, count); };
    OpenCommonNumPage("批量炼制" + formula.Name, describe, brew, 0, MaxAttempts(formula));
}

bool AlchemyPage::CheckMats() const {
    const bool isShort = std::ranges::any_of(curSelectFormula_->GetMats(), IsLacking);
    if (isShort) CommonTip("材料不足");
    return !isShort;
}

void AlchemyPage::McCsMakeDanyao(const CS_MAKE_DANYAO_RSP& rsp) {
    if (ReportRefusal(rsp, "炼制失败:")) return;
    // An accepted request can still fail in every attempt, so the tip goes by the number of
    // successes.
    CommonTip(rsp.suc_count() > 0 ? "炼制成功" : "炼制失败");
    OpenRewardPage(rsp.rewards());
    // OnOpen clears the selection, so a response may arrive with no formula to redraw.
    if (curSelectFormula_) ShowFormula();
    ShowLevel();
}
