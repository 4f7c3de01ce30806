#pragma once

#include "client/mirrors/Mirror.h"
#include "config/tables/ItemInfoConfig.h"

/// The items in the bag. Every list is in the order of `Sort`.
class BagManager : public Mirror<BagManager, GameProtocol::PB_ITEM> {
public:
    explicit BagManager(ReceiveHandle& receive);

    static List GetAllItem();
    static List GetItemsByType1(int type1);
    static List GetItemsByType(int type1, int type2);
    static List GetForgeMats();
    /// The items that raise the chance of the breakthrough from level `lv`.
    static List GetCultivationUpProItem(int lv);
    static List GetAllPetExpItem();
    static int GetItemCountByConfigId(std::int64_t configId);

    /// By item id, ascending.
    static void Sort(List& list);

private:
    /// An item without a row is logged and left out.
    static List WhereRow(const std::function<bool(const ItemInfoConfig&)>& test);
};
