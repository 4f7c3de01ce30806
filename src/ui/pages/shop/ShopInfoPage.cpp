/*
 * Shows an article and keeps a chosen count within bounds, whether it is typed or stepped with the
 * buttons. Every change goes through one method that clamps the count and redraws the field and
 * the price; buying only hands the count to the caller's callback.
 */
#include "ui/pages/shop/ShopInfoPage.h"

#include "client/Mirrors.h"
#include "core/text/StringExtend.h"
#include "ui/text/ItemText.h"

namespace {

constexpr const char* CountField = "content/shop1/input";
/// The most of an unlimited article that one purchase takes.
constexpr int MaxCatalogueCount = 99;

// Widened before multiplying: 99 pieces at 50,000,000 make 4,950,000,000, which no longer fits
// into 32 bits.
std::int64_t PurchaseCost(const ItemInfoConfig& item, int count) {
    return std::int64_t{item.Price} * count;
}

}  // namespace

bool ShopInfoPage::CanAfford(const ItemInfoConfig& item, int count) {
    return RoleManager::role().ls() >= PurchaseCost(item, count);
}

void ShopInfoPage::OnOpen(ShopInfoPageArg arg) {
    arg_ = std::move(arg);
    const auto& item = *arg_.itemInfoConfig;
    BindClose("content/shop1/btnClose");
    SetTextContent("content/shop1/txtName", item.GetColorName());

    auto rows = GetItemInfos(item);
    rows.push_back({"描述:", GetItemDesc(item)});
    SetInfoRows("content/shop1/listContent", std::move(rows));

    const auto field = GetChild(CountField);
    SetInputFieldOnValueChanged(
        field, [this](const std::string& text) { Choose(StringExtend::TryGetInt(text).value_or(0)); });
    SetButtonAction(field / "btnAdd", [this] { Choose(curBuyCount_ + 1LL); });
    SetButtonAction(field / "btnDel", [this] { Choose(curBuyCount_ - 1LL); });
    SetButtonAction("content/shop1/btnBuy", [this] { Buy(); });
    Choose(1);
}

// An unlimited article takes 1 to 99, so a typed 150 becomes 99 and unreadable text, read as 0,
// becomes 1. With a stock of 5 the range is 0 to 5, and a stock of 0 leaves only 0.
void ShopInfoPage::Choose(std::int64_t count) {
    curBuyCount_ = static_cast<int>(arg_.maxCount < 0 ? std::clamp<std::int64_t>(count, 1, MaxCatalogueCount)
                                                      : std::clamp<std::int64_t>(count, 0, arg_.maxCount));
    SetInputFieldContent(CountField, std::to_string(curBuyCount_));

    const auto& item = *arg_.itemInfoConfig;
    const auto price =
        fmt::format("价格:{0}/{1}", PurchaseCost(item, curBuyCount_), RoleManager::role().ls());
    SetTextContentAndColor("content/shop1/txtPrice", price,
                           CanAfford(item, curBuyCount_) ? GameColor::White : GameColor::Red);
}

void ShopInfoPage::Buy() {
    // Runs a copy, because the callback may close this popup and with it destroy arg_ while the
    // function is still running.
    const auto callback = arg_.callback;
    callback(curBuyCount_);
}
