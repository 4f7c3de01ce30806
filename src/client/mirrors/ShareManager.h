#pragma once

#include "client/mirrors/EquipPlanManager.h"
#include "client/mirrors/Mirror.h"

/// The imprints of other players. Every list is in the order of `Sort`.
class ShareManager : public Mirror<ShareManager, GameProtocol::PB_SHARE> {
public:
    explicit ShareManager(ReceiveHandle& receive);

    static int GetShareCount() { return static_cast<int>(Held().size()); }
    static List GetAllShare() { return Sorted(Held()); }
    /// The imprints that are not locked and do not stand among `battleUnits`.
    static List GetShares(const EquipPlanManager::BattleUnits& battleUnits);
    static Ptr Get(const Predicate& func) { return First(func); }
    static Ptr GetShare(std::int64_t guid);

    /// By `share_guid`, descending.
    static void Sort(List& datas);
};
