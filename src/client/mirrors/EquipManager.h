#pragma once

#include "client/mirrors/Mirror.h"

/// The player's equipment. Every list is in the held order.
class EquipManager : public Mirror<EquipManager, GameProtocol::PB_EQUIP> {
public:
    explicit EquipManager(ReceiveHandle& receive);

    static List GetAllEquip() { return Held(); }
    static List GetEquipsByType(std::uint32_t type);
    /// The pieces that are worn, and those that are not.
    static List GetCurUpEquips();
    static List GetAllUnUpEquips();
    static Ptr GetEquipByGuid(std::int64_t guid);
};
