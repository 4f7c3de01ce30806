/*
 * Shows either a list of seedlings or the herb of one plot, depending on whether the argument
 * carries a plant. A tap sends a request that names the plot by its index, and the page changes
 * nothing itself at that point. The answers all come through Finish, which closes the popup on
 * success and leaves it open with a tip otherwise. Collecting also goes on to the rewards.
 */
#include "ui/pages/herbs/PlantInfoPage.h"

#include "client/Mirrors.h"
#include "core/assets/GameAsset.h"
#include "core/time/TimeTool.h"
#include "protocol/codes/ShortNames.h"
#include "ui/pages/herbs/Planting.h"

namespace {

void Sow(std::uint32_t plotIndex, std::uint32_t seedlingId) {
    CS_CREATE_PLANT_REQ req;
    req.set_index(plotIndex);
    req.set_plant_id(seedlingId);
    BasePage::send().CREATE_PLANT(req);
}

void Uproot(std::uint32_t plotIndex) {
    CS_DELETE_PLANT_REQ req;
    req.set_index(plotIndex);
    BasePage::send().DELETE_PLANT(req);
}

void SpeedUp(std::uint32_t plotIndex) {
    // With no speed-up time left the tip is shown at once and no request goes out.
    if (RoleManager::role().plant_add_time() == 0) return ErrorTip("当前加速时间已经不足,请耐心等待成熟");
    CS_ADD_SPEED_PLANT_REQ req;
    req.set_index(plotIndex);
    BasePage::send().ADD_SPEED_PLANT(req);
}

}  // namespace

void PlantInfoPage::OnOpen(PlantInfoPageArg plot) {
    BindClose();
    SetActive("content/operation", plot.data != nullptr);
    SetActive("content/list", !plot.data);
    // A planted plot ends here. The list below is for an empty one, and its action keeps the index
    // by value because `plot` is gone once OnOpen returns.
    if (plot.data) return ShowHerb(*plot.data);

    Planting::ShowSeedlings(*this, GetChild("content/list/items"),
                            [index = plot.plantIndex](std::uint32_t seedlingId) { Sow(index, seedlingId); });
}

BasePage::Events PlantInfoPage::GetNetEvents() {
    return {Regist(&PlantInfoPage::McCsCreatePlant), Regist(&PlantInfoPage::McCsCollectPlant),
            Regist(&PlantInfoPage::McCsDeletePlant), Regist(&PlantInfoPage::McCsAddSpeedPlant)};
}

void PlantInfoPage::ShowHerb(const PB_PLANT& plant) {
    const auto operation = GetChild("content/operation");
    const auto& seedling = ConfigManager::Require<ItemInfoConfig>(plant.plant_id());
    const int secondsLeft = Planting::SecondsLeft(plant);
    SetImageSprite(operation / "icon", GameAsset::GetItemIcon(seedling.Icon));
    SetTextContent(operation / "txtName", seedling.Name);
    SetTextContent(operation / "txtTime", TimeTool::GetTimeText(secondsLeft));

    // The two states exclude each other: at 90 seconds left the time, removal and speed-up show,
    // and at 0 just the collect button.
    const bool isGrowing = secondsLeft > 0;
    for (const auto* part : {"txtTime", "btnDelete", "btnAddSpeed"}) SetActive(operation / part, isGrowing);
    SetActive(operation / "btnCollect", !isGrowing);

    // Copied out so that the buttons don't hold on to `plant`, which is a reference and may not
    // last until a tap.
    const auto index = plant.index();
    SetButtonAction(operation / "btnCollect", [index] { Planting::Collect(index); });
    SetButtonAction(operation / "btnDelete", [index] { Uproot(index); });
    SetButtonAction(operation / "btnAddSpeed", [index] { SpeedUp(index); });
}

void PlantInfoPage::Finish(int ret, const std::string& failure) {
    if (ret != 0) return CommonTip(failure);
    CloseSelf();
}

void PlantInfoPage::McCsCollectPlant(const CS_COLLECT_PLANT_RSP& rsp) {
    // Finish comes first, so the popup is told to close before the rewards open. After a refusal
    // it has already shown the tip, and the check below keeps the rewards away.
    Finish(rsp.ret(), "收集失败");
    if (rsp.ret() == 0) OpenRewardPage(rsp.rewards());
}
