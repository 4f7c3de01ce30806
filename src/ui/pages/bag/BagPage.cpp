/*
 * Lists the items in the bag under category tabs, with the attribute groups as help texts. OnOpen
 * sets up the tabs and help, and RefreshList fills the rows from BagManager for the current tab.
 * Both network handlers call RefreshList again, because the rows come from BagManager and not from
 * the response.
 */
#include "ui/pages/bag/BagPage.h"

#include "client/Mirrors.h"
#include "engine/Log.h"
#include "protocol/codes/ShortNames.h"
#include "ui/pages/bag/ItemInfoPage.h"
#include "ui/pages/bag/ItemRow.h"

namespace {

struct BagTab {
    const char* label;
    std::optional<int> type1;  ///< none for every item
};

// A tab's index is its position here, so labels and filters can't drift apart.
constexpr BagTab BagTabs[] = {
    {"全部", std::nullopt},
    {"材料", GameConst::ItemType_Mat},
    {"消耗品", GameConst::ItemType_Consumable},
    {"其他", GameConst::ItemType_Other},
};

}  // namespace

void BagPage::OnOpen() {
    Setup setup{.tabs = {}};
    for (const auto& tab : BagTabs) setup.tabs.push_back(tab.label);
    for (const auto* group : ConfigManager::GetConfigs<AttrGroupConfig>()) {
        setup.help.push_back({group->Des, group->GetAttrsString()});
    }
    OpenList(std::move(setup));
}

void BagPage::RefreshList() {
    const auto type1 = BagTabs[curTabIndex()].type1;
    SetRows(type1 ? BagManager::GetItemsByType1(*type1) : BagManager::GetAllItem(),
            [this](const BagManager::Ptr& stack, const Node& row) {
                const auto& config = ConfigManager::Require<ItemInfoConfig>(stack->config_id());
                ShowItemRow(*this, row, config, true);
                SetTextContent(row / "txtCount", stack->count());
                // The button holds the stack's pointer itself, not an index, so it stays right if
                // the list order changes.
                SetButtonAction(row, [stack] { OpenTipPage<ItemInfoPage>(stack); });
            });
}

BasePage::Events BagPage::GetNetEvents() {
    return {Regist(&BagPage::McCsGetRewards), Regist(&BagPage::McCsTestRandomEquip)};
}

void BagPage::McCsGetRewards(const CS_GET_REWARDS_RSP&) {
    RefreshList();
}

void BagPage::McCsTestRandomEquip(const CS_TEST_RANDOM_EQUIP_RSP& rsp) {
    Engine::Log::Info("获取法宝:" + rsp.equip().Utf8DebugString());
    RefreshList();
}
