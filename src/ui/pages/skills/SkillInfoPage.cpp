/*
 * Shows one skill as a record sheet and, below the maximum level, offers an upgrade paid for with
 * proficiency. The button leads to LevelUp, which checks the proficiency and sends the request;
 * the reply fetches the skill again and redraws the sheet through ShowCommon, the same way as on
 * opening.
 */
#include "ui/pages/skills/SkillInfoPage.h"

#include "protocol/codes/ShortNames.h"
#include "ui/pages/skills/SkillHelp.h"
#include "ui/text/SkillText.h"

void SkillInfoPage::OnOpen(SkillManager::Ptr skill) {
    arg_ = std::move(skill);
    ShowCommon();
}

BasePage::Events SkillInfoPage::GetNetEvents() {
    return {Regist(&SkillInfoPage::McCsUpSkillLevel)};
}

void SkillInfoPage::ShowCommon() {
    const auto& config = ConfigManager::Require<SkillConfig>(arg_->config_id());
    RecordSheet sheet{.title = "技能信息",
                      .description = config.Des,
                      .rows = GetSkillInfos(config, arg_->lv()),
                      .help = GetSkillUseHelp()};

    // GetSkillInfos must supply a row with exactly this label, since both branches write through
    // the iterator.
    const auto level = std::ranges::find(sheet.rows, "等级:", &InfoRow::label);
    if (std::cmp_less(arg_->lv(), config.MaxLevel)) {
        const auto upExp = config.GetSkillEffectConfig(arg_->lv()).UpExp;
        level->value = fmt::format("{0}/{1}", arg_->lv(), config.MaxLevel);
        // The insertion may move the rows and invalidate `level`, so the level text has to be
        // written before it.
        sheet.rows.insert(level + 1, InfoRow{"熟练度:", fmt::format("{0}/{1}", arg_->exp(), upExp)});
        sheet.buttons.push_back({"升级", [this, upExp] { LevelUp(upExp); }});
    } else {
        level->value = "最大等级";
    }
    ShowRecord(std::move(sheet));
}

void SkillInfoPage::LevelUp(std::int64_t upExp) {
    // Having exactly the required proficiency is enough: 99 of 100 is refused here, 100 is sent.
    if (arg_->exp() < upExp) return ErrorTip("当前熟练度不足!");
    CS_UP_SKILL_LEVEL_REQ req;
    req.set_guid(arg_->guid());
    send().UP_SKILL_LEVEL(req);
}

void SkillInfoPage::McCsUpSkillLevel(const CS_UP_SKILL_LEVEL_RSP& rsp) {
    if (ReportRefusal(rsp, "升级失败:")) return;
    CommonTip("升级成功");
    // If the manager no longer finds the guid, the page keeps the skill it had, so ShowCommon
    // still has one to draw.
    if (const auto current = SkillManager::GetSkill(arg_->guid())) arg_ = current;
    ShowCommon();
}
