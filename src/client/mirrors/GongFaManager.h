#pragma once

#include "client/mirrors/Mirror.h"
#include "config/GameEnums.h"

/// The player's cultivation methods. Every list is in the held order.
class GongFaManager : public Mirror<GongFaManager, GameProtocol::PB_GONGFA> {
public:
    explicit GongFaManager(ReceiveHandle& receive);

    static List GetAllItem() { return Held(); }
    /// The methods that are equipped in that way, or with `state` false all the others.
    static List GetListByEquipType(GongFaEquipType equipType, bool state);
    /// The main and the lesser methods.
    static List GetCurUpEquips();
    /// Methods have no types, so this is empty.
    static List GetListByType(int) { return {}; }

    static Ptr GetGongFa(std::int64_t guid);
    static Ptr GetDataByConfigId(std::int64_t configId);
    static bool IsExist(std::int64_t configId) { return GetDataByConfigId(configId) != nullptr; }

    /// Equipped methods first, then the higher quality, then the lower id.
    static void Sort(List& datas);
    /// Whether it is the main method or a lesser one.
    static bool IsEquipped(const GameProtocol::PB_GONGFA& gongFa);
};
