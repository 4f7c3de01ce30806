#include "ui/pages/gongfa/GongFaInfoPage.h"

#include "core/text/NumberText.h"
#include "protocol/codes/ShortNames.h"
#include "ui/pages/gongfa/GongFaProgress.h"

namespace {

constexpr int AllLesserSlotsTaken = -5;

/// What the method gives so far, against what it gives in the end.
std::vector<InfoRow> GetAttrsList(const GongFaInfoConfig& config, float progress) {
    std::vector<InfoRow> rows;
    for (const auto type : AllBattleAttrTypes) {
        const auto full = config.GetGameBattleAttr()[type];
        if (full.GetModifiedValue() == 0) continue;
        const auto reached = Numeric::Saturate<int>(static_cast<float>(full) * progress);
        rows.push_back({ConfigManager::GetAttrName(type), fmt::format("{0}/{1}", reached, full.ToString())});
    }
    return rows;
}

}  // namespace

void GongFaInfoPage::OnOpen(GongFaManager::Ptr gongFa) {
    arg_ = std::move(gongFa);
    BindClose("content/common/title/btnClose");
    BindHelp({{"装备功法", "功法属性必须装备上才能起效,每个阶段只能装备指定数量的功法"},
              {"修炼进度", "通过功法进行修炼时可以获取境界修为和功法修炼进度,不同的修炼进度提供不同的属性"}},
             "content/common/title/btnHelp");
    ShowCommon();
    RefreshOption();
}

BasePage::Events GongFaInfoPage::GetNetEvents() {
    return {Regist(&GongFaInfoPage::McCsSetGongfa)};
}

void GongFaInfoPage::ShowCommon() {
    const auto& config = ConfigManager::Require<GongFaInfoConfig>(arg_->config_id());
    const float progress = GetGongFaProgress(arg_->exp(), config.GetExp());

    const auto common = GetChild("content/common");
    SetTextContent(common / "title/lblTitle", "功法信息");
    SetInfoRows(
        common / "base",
        {
            {"名称:", config.GetColorName()},
            {"修炼等级:", ConfigManager::GetLevelName(config.LvLimit)},
            {"最大等级:", ConfigManager::GetLevelName(config.MaxLv())},
            {"修炼进度:", fmt::format("{0}[{1}]", GetCurExpState(progress), NumberText::Percent(progress))},
            {"修炼速度:", config.GetSpeedName()},
        });
    SetInfoRows(common / "attrs", GetAttrsList(config, progress));
    ScrollToTop(common / "attrs");
}

void GongFaInfoPage::RefreshOption() {
    const bool isEquipped = static_cast<GongFaEquipType>(arg_->equip_type()) != GongFaEquipType::UnEquip;
    CS_SET_GONGFA_REQ req;
    req.set_config_id(arg_->config_id());
    req.set_equip_type(ToInt(isEquipped ? GongFaEquipType::UnEquip : GongFaEquipType::Less));
    SetButtons("content/common/btns", {{isEquipped ? "卸下" : "装备", [req] { send().SET_GONGFA(req); }}});
}

void GongFaInfoPage::McCsSetGongfa(const CS_SET_GONGFA_RSP& rsp) {
    if (rsp.ret() == AllLesserSlotsTaken) return CommonTip("功法穿戴已达最大上限");
    if (rsp.ret() != 0) return CommonTip(fmt::format("操作失败:{0}", rsp.ret()));

    const auto type = static_cast<GongFaEquipType>(rsp.equip_type());
    if (type == GongFaEquipType::UnEquip) CommonTip("成功卸下");
    if (type == GongFaEquipType::Main || type == GongFaEquipType::Less) CommonTip("成功装备");
    if (const auto current = GongFaManager::GetGongFa(arg_->guid())) arg_ = current;
    RefreshOption();
}
