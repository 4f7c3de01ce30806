/*
 * Shows one stack of the bag and offers the buttons that suit its item. Show stores the stack and
 * builds the sheet; GetButtons picks between a link to another page, the limited experience pills
 * and plain use. Use sends the request, and the response either closes the page or shows the stack
 * again as the bag now has it.
 */
#include "ui/pages/bag/ItemInfoPage.h"

#include "client/Mirrors.h"
#include "engine/Log.h"
#include "game/BatchLimits.h"
#include "protocol/codes/ShortNames.h"
#include "ui/pages/bag/PreItemInfoPage.h"
#include "ui/pages/breakthrough/UpPage.h"
#include "ui/pages/pets/PetPage.h"
#include "ui/text/ItemText.h"

namespace {

bool IsForPets(const ItemInfoConfig& config) {
    return config.TryGetPetExp() || config.IsExistEffect(UseEffectType::PetRandomSkillLevel) ||
           config.IsExistEffect(UseEffectType::PetRandomAttrNum);
}

void GoToPets() {
    // Closing comes first, since afterwards the current page would be the pet page.
    Navigation::CloseCurPage();
    Navigation::OpenPage<PetPage>();
}

}  // namespace

void ItemInfoPage::OnOpen(BagManager::Ptr stack) {
    Show(std::move(stack));
}

BasePage::Events ItemInfoPage::GetNetEvents() {
    return {Regist(&ItemInfoPage::McCsUseItem)};
}

void ItemInfoPage::Show(BagManager::Ptr stack) {
    // Must be set before the rest, as itemConfig and GetButtons read it.
    stack_ = std::move(stack);
    auto sheet = PreItemInfoPage::Describe(itemConfig());
    sheet.buttons = GetButtons();
    ShowRecord(std::move(sheet));
}

std::vector<PageOption> ItemInfoPage::GetButtons() {
    const auto& config = itemConfig();
    if (config.Type1 != GameConst::ItemType_Consumable) return {};
    // The special cases come before the plain use button, so an item that matches one never gets
    // it.
    if (config.TryGetAddCultivationUpProbability()) {
        return {{"使用", [] { OpenTipPage<UpPage>(LevelType::Cultivation); }}};
    }
    if (IsForPets(config)) return {{"使用", GoToPets}};
    if (config.TryGetCultivationExp()) return GetExpPillButtons();

    std::vector<PageOption> buttons{{"使用", [this] { Use(1); }}};
    if (config.Type2 == GameConst::Consumable_DanYao || config.Type2 == GameConst::Consumable_Other) {
        buttons.push_back(UseAllButton());
    }
    return buttons;
}

std::vector<PageOption> ItemInfoPage::GetExpPillButtons() {
    const int limit = LevelManager::GetRoleStateConfig().ExpDanUseCount;
    // Signed 64-bit arithmetic lets an overrun go below zero: a limit of 10 with 4 used leaves 6,
    // with 12 used -2, which counts as none left.
    const auto usesLeft = std::int64_t{limit} - RoleManager::role().exp_dan_use_count();
    if (usesLeft <= 0) return {{"使用(0)", [limit] { ErrorTip(fmt::format("已达今日使用上限:{}", limit)); }}};
    return {{fmt::format("使用({0})", usesLeft), [this] { Use(1); }}, UseAllButton()};
}

PageOption ItemInfoPage::UseAllButton() {
    // The count is read at the tap, not when the button is made.
    return {"使用全部", [this] { Use(std::min(stack_->count(), GameLogic::MaxBatch)); }};
}

void ItemInfoPage::Use(std::uint32_t count) {
    const auto& config = itemConfig();
    if (config.Type1 != GameConst::ItemType_Consumable) return ErrorTip("该道具不能使用:" + config.Name);
    if (!CheckUseItem(config)) return ErrorTip("不满足使用条件");

    CS_USE_ITEM_REQ req;
    req.set_guid(stack_->guid());
    req.set_count(count);
    send().USE_ITEM(req);
}

void ItemInfoPage::McCsUseItem(const CS_USE_ITEM_RSP& rsp) {
    if (rsp.ret() == 0) {
        CommonTip("使用成功");
        return CloseSelf();
    }
    const auto message = fmt::format("道具使用错误:{}", rsp.ret());
    Engine::Log::Error(message);
    ErrorTip(message);

    // The uses before the refused one stand, so the stack may have shrunk or gone.
    const auto bag = BagManager::GetAllItem();
    // The guid identifies the stack, since its place in the bag may have shifted.
    const auto stack = std::ranges::find(bag, stack_->guid(), &PB_ITEM::guid);
    if (stack == bag.end()) return CloseSelf();
    Show(*stack);
}

const ItemInfoConfig& ItemInfoPage::itemConfig() const {
    return ConfigManager::Require<ItemInfoConfig>(stack_->config_id());
}
