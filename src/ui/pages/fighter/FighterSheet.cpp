#include "ui/pages/fighter/FighterSheet.h"

#include "engine/view/Markup.h"

namespace {

void ShowAttr(BasePage& page, const FighterSheet& sheet) {
    std::vector<InfoRow> rows;
    for (const auto type : AllBattleAttrTypes) {
        rows.push_back({ConfigManager::GetAttrName(type), sheet.attrs[type].ToString()});
    }
    const auto list = ShowFighterPanel(page, "attr");
    page.SetInfoRows(list, std::move(rows));
    page.ScrollToTop(list);
}

void ShowSkill(BasePage& page, const FighterSheet& sheet) {
    const auto draw = [&page](const CommonSkillInfoPageArg& skill, const Node& row) {
        const auto& config = ConfigManager::Require<SkillConfig>(skill.ConfigId);
        page.SetTextContentAndQualityColor(row / "txtName", fmt::format("Lv.{0} {1}", skill.Lv, config.Name),
                                           config.Quality, false);
        page.SetButtonAction(row, [skill] { Navigation::OpenTipPage<CommonSkillInfoPage>(skill); });
    };
    page.SetItemList(ShowFighterPanel(page, "skill"), sheet.skills, draw);
}

}  // namespace

Node ShowFighterPanel(BasePage& page, std::string_view name) {
    const auto context = page.GetChild("content/context");
    for (const auto& panel : context->Children()) panel->SetActive(panel->Name() == name);
    return context / name / "list";
}

void ShowFighter(BasePage& page, const FighterSheet& sheet) {
    page.SetTextContent("content/title/lblTitle", Engine::Markup::Literal(sheet.name));
    page.SetTextContent("content/title/txtLv", ConfigManager::GetLevelName(static_cast<int>(sheet.lv)));
    page.SetTabs("content/tabs", {"属性", "技能"}, [&page, sheet](int index) {
        const auto show = index == 0 ? ShowAttr : ShowSkill;
        show(page, sheet);
    });
}
