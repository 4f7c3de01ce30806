/*
 * Keeps the bag in step with the session's pushes, matched by guid, and answers queries about it.
 * The filtered lists all go through WhereRow, which joins each item with its config row and sorts
 * the result, so they differ only in the test they pass. Sorting works on a copy and leaves the
 * held order alone.
 */
#include "client/mirrors/BagManager.h"

#include "config/ConfigManager.h"
#include "protocol/codes/ShortNames.h"

BagManager::BagManager(ReceiveHandle& receive) : Mirror(receive, &SYNC_ALL_DATA::items) {
    // The pushes before this response have emptied the bag already.
    Regist<CS_CLEAR_ITEM_RSP>([](const CS_CLEAR_ITEM_RSP&) {});
    Follow<SYNC_UPDATE_ITEM, SYNC_ADD_ITEM, SYNC_DELETE_ITEM>(&PB_ITEM::guid);
}

BagManager::List BagManager::GetAllItem() {
    return Sorted(Held());
}

BagManager::List BagManager::GetItemsByType1(int type1) {
    return WhereRow([=](const auto& row) { return row.Type1 == type1; });
}

BagManager::List BagManager::GetItemsByType(int type1, int type2) {
    return WhereRow([=](const auto& row) { return row.Type1 == type1 && row.Type2 == type2; });
}

BagManager::List BagManager::GetForgeMats() {
    return WhereRow([](const auto& row) { return row.IsForgeMat == 1; });
}

BagManager::List BagManager::GetCultivationUpProItem(int lv) {
    // Only the presence of a value counts here, so an item whose value is zero is still listed.
    return WhereRow([=](const auto& row) { return row.IsCultivationUpProItem(lv).has_value(); });
}

BagManager::List BagManager::GetAllPetExpItem() {
    return WhereRow([](const auto& row) { return row.TryGetPetExp().has_value(); });
}

int BagManager::GetItemCountByConfigId(std::int64_t configId) {
    const auto item = FirstWith(&PB_ITEM::config_id, configId);
    return item ? static_cast<int>(item->count()) : 0;
}

void BagManager::Sort(List& list) {
    // The sort is stable, so items with the same id stay in held order, where an updated item
    // comes last.
    std::ranges::stable_sort(list, std::less(), &PB_ITEM::config_id);
}

BagManager::List BagManager::WhereRow(const std::function<bool(const ItemInfoConfig&)>& test) {
    return Sorted(Where([&](const PB_ITEM& item) {
        // The null check runs first, so a test can rely on a valid row.
        const auto* row = ConfigManager::GetConfig<ItemInfoConfig>(item.config_id());
        return row && test(*row);
    }));
}
