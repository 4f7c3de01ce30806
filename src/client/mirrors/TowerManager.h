#pragma once

#include "client/mirrors/Mirror.h"

/// The entries of the tower's current floor.
class TowerManager : public Mirror<TowerManager, GameProtocol::PB_TOWER> {
public:
    explicit TowerManager(ReceiveHandle& receive);

    static int GetTowerCount() { return static_cast<int>(Held().size()); }
    static int GetCompleteNum();
    /// In the order of `Sort`.
    static List GetAllTower() { return Sorted(Held()); }
    /// Throws if there is none.
    static Ptr GetFirstTower();
    static Ptr Get(const Predicate& func) { return First(func); }
    static Ptr GetTower(std::int64_t guid);

    /// By seed, descending.
    static void Sort(List& datas);
};
