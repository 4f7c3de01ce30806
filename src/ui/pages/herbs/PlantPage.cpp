/*
 * Draws the field as a list with one row per plot and lets the player sow or collect plot by plot
 * or all at once. ShowField asks the role for the number of plots, ShowPlot looks up the plant of
 * each, and ShowCountdown runs its clock. Taps send requests, and the answers come back to the
 * handlers at the end. A row's index is also the plot's index in PlantManager and in the requests,
 * so the two must stay the same.
 */
#include "ui/pages/herbs/PlantPage.h"

#include "client/Mirrors.h"
#include "core/assets/GameAsset.h"
#include "core/maths/Numeric.h"
#include "core/time/TimeTool.h"
#include "game/BatchLimits.h"
#include "protocol/codes/ShortNames.h"
#include "ui/pages/herbs/PlantInfoPage.h"
#include "ui/pages/herbs/Planting.h"

namespace {

// Shows the first item the herb yields. A herb with no listed yield falls back on the item that
// shares its own id.
GameAsset::Icon HarvestIcon(const PlantInfoConfig& herb) {
    const auto& harvest = herb.GetRewardDatas();
    const int itemId = harvest.empty() ? herb.Id : harvest.front().itemId;
    return GameAsset::GetItemIcon(ConfigManager::Require<ItemInfoConfig>(itemId).Icon);
}

void SowEveryPlot(std::uint32_t seedlingId) {
    CS_CREATE_PLANT_REQ req;
    // Stands in for a plot index, so one request covers the whole field.
    req.set_is_all(true);
    req.set_plant_id(seedlingId);
    BasePage::send().CREATE_PLANT(req);
    // Closes the seedling list without waiting for the answer, which McCsCreatePlant of the field
    // handles.
    Navigation::CloseCurPage();
}

void CollectEveryPlot() {
    CS_COLLECT_PLANT_REQ req;
    req.set_is_all(true);
    BasePage::send().COLLECT_PLANT(req);
}

void TendPlot(int index) {
    // Looked up at the tap and not when the row was drawn, so a herb that has ripened since is
    // collected straight away. An empty or growing plot opens the popup, with a null plant if
    // empty.
    const auto plant = PlantManager::GetPlant(index);
    if (plant && Planting::SecondsLeft(*plant) == 0) return Planting::Collect(plant->index());
    Navigation::OpenTipPage<PlantInfoPage>({plant, index});
}

}  // namespace

void PlantPage::OnOpen() {
    BindClose();
    SetButtonAction("content/funcs/btnCollect", CollectEveryPlot);
    SetButtonAction("content/funcs/btnCreate", [this] {
        // The choice is SowEveryPlot, where the popup of one plot passes its own Sow to the same
        // list.
        OpenCommonListPage("材料列表",
                           [this](const Node& list) { Planting::ShowSeedlings(*this, list, SowEveryPlot); });
    });
    ShowField();
}

BasePage::Events PlantPage::GetNetEvents() {
    return {Regist(&PlantPage::McCsCreatePlant), Regist(&PlantPage::McCsCollectPlant)};
}

void PlantPage::ShowField() {
    const auto& role = RoleManager::role();
    SetTextContent("content/txtAddTime/txtValue",
                   TimeTool::GetTimeText(Numeric::Saturate<std::int32_t>(role.plant_add_time())));
    // The role holds the number of extensions and not of plots, so CountPlots has to convert it.
    const auto plots = GameLogic::CountPlots(role.plant_extend_count());
    SetItemList("content/plants", Numeric::Saturate<int>(plots),
                [this](int index, const Node& row) { ShowPlot(index, row); });
}

void PlantPage::ShowPlot(int index, const Node& row) {
    const auto plant = PlantManager::GetPlant(index);
    SetButtonAction(row, [index] { TendPlot(index); });
    SetActive(row / "lblBlank", !plant);
    // Both states are set each time, so a row that showed a herb before turns blank properly, and
    // the other way round.
    for (const auto* part : {"icon", "txtName", "txtTime"}) SetActive(row / part, plant != nullptr);
    if (!plant) return;

    const auto& herb = ConfigManager::Require<PlantInfoConfig>(plant->plant_id());
    SetImageSprite(row / "icon", HarvestIcon(herb));
    SetTextContent(row / "txtName", herb.Name);
    ShowCountdown(row / "txtTime", Planting::SecondsLeft(*plant));
}

void PlantPage::ShowCountdown(const Node& label, int seconds) {
    // The label is captured by value in both callbacks: the caller passes a temporary, which is
    // gone before the timer's first tick.
    const auto showLeft = [this, label](int left) {
        SetTextContentAndColor(label, TimeTool::GetTimeText(left), GameColor::White);
    };
    const auto showRipe = [this, label] { SetTextContentAndColor(label, "已成熟", GameColor::Green); };
    // A ripe herb needs no timer. Otherwise the timer shows the time left and ends on the same
    // ripe text.
    if (seconds == 0) return showRipe();
    SetSecondTimer(label, seconds, showLeft, showRipe);
}

void PlantPage::McCsCreatePlant(const CS_CREATE_PLANT_RSP& rsp) {
    if (rsp.ret() != 0) return CommonTip("创建失败");
    ShowField();
}

void PlantPage::McCsCollectPlant(const CS_COLLECT_PLANT_RSP& rsp) {
    if (rsp.ret() != 0) return CommonTip("收集失败");
    // The plots are not redrawn here. OnReFocus does that through ShowField.
    OpenRewardPage(rsp.rewards());
}
