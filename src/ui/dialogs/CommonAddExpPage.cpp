/*
 * Lets the player choose one kind of pill and how many to use, and passes both to the caller's
 * confirm action. Tabs go through Select and the slider through OnSlide; with a pill chosen, both
 * end in SetCount, which keeps the count, the text and the confirm button in step. SetCount and
 * Held read the selected item, so they need one.
 */
#include "ui/dialogs/CommonAddExpPage.h"

#include "client/Mirrors.h"
#include "core/maths/Numeric.h"
#include "protocol/codes/ShortNames.h"

namespace {

const ItemInfoConfig& PillConfig(const PB_ITEM& item) {
    return ConfigManager::Require<ItemInfoConfig>(item.config_id());
}

}  // namespace

void CommonAddExpPage::OnOpen(CommonAddExpPageArg arg) {
    BindClose();
    SetTextContent("content/title/lblTitle", arg.title);
    SetButtonAction("content/bottom/btnCancel", CloseCurPage);
    SetButtonAction("content/bottom/btnConfirm", [this, confirm = arg.confirm] {
        if (!curSelectItem_ || useCount_ == 0) return;
        // Both values are copied before the page closes, so confirm does not depend on its fields
        // afterwards.
        const auto configId = curSelectItem_->config_id();
        const auto count = useCount_;
        CloseCurPage();
        confirm(configId, count);
    });
    Select(nullptr);

    const auto items = BagManager::GetAllPetExpItem();
    SetActive("content/empty", items.empty());
    SetActive("content/items", !items.empty());
    const auto render = [this, items](int index, const Node& tab) {
        const auto& config = PillConfig(*items[index]);
        SetTextContentAndQualityColor(tab / "txtName", config.Name, config.Quality, false);
        SetTextContent(tab / "txtCount", items[index]->count());
    };
    const auto change = [this, items](int index, bool isOn, const Node&) {
        Select(isOn ? items[index] : nullptr);
    };
    SetTabList("content/items", static_cast<int>(items.size()), render, change, -1, false);
}

void CommonAddExpPage::Select(std::shared_ptr<const PB_ITEM> item) {
    curSelectItem_ = std::move(item);
    SetActive("content/bottom", curSelectItem_ != nullptr);
    if (!curSelectItem_) {
        useCount_ = 0;
        SetTextContent("content/bottom/txtContent", "");
        SetSlider("content/bottom/progress", [this](float share) { OnSlide(share); });
        return;
    }
    // A chosen stack starts at one pill, so that confirming at once feeds something.
    const auto held = Held();
    SetCount(std::min(held, 1u));
    // With 4 held the count is 1 and the slider starts at 0.25; with none held both are 0.
    const float start = held == 0 ? 0 : 1 / static_cast<float>(held);
    SetSlider(
        "content/bottom/progress", [this](float share) { OnSlide(share); }, start);
}

std::uint32_t CommonAddExpPage::Held() const {
    return Numeric::Saturate<std::uint32_t>(curSelectItem_->count());
}

void CommonAddExpPage::OnSlide(float share) {
    if (!curSelectItem_) return;
    // A float cannot hold every count: 16777219 becomes 16777220, and the cap brings a full slide
    // back to what is held.
    SetCount(std::min(Held(), Numeric::Saturate<std::uint32_t>(static_cast<float>(Held()) * share)));
}

void CommonAddExpPage::SetCount(std::uint32_t count) {
    useCount_ = count;
    // Widened first, since 3,000,000 pills worth 2,000 each come to 6,000,000,000, more than 32
    // bits hold. A pill without a value adds 0.
    const auto exp = std::int64_t{useCount_} * PillConfig(*curSelectItem_).GetPetExpValue().value_or(0);
    SetTextContent("content/bottom/txtContent", "{0}/{1}\n预计获取{2}修为", useCount_, Held(), exp);
    // Feeding none would be no feeding at all.
    GetComponentByDict<Engine::Button>("content/bottom/btnConfirm")->SetInteractable(useCount_ > 0);
}
