#pragma once

#include "client/mirrors/Mirror.h"

/// The sects of the world, as they were at sign-in.
class ServerDataManager : public Mirror<ServerDataManager, GameProtocol::PB_CLAN> {
public:
    explicit ServerDataManager(ReceiveHandle& receive);

    /// In the order of `Sort`.
    static List GetAllItem() { return Sorted(Held()); }

    /// By level and then guid, ascending.
    static void Sort(List& list);
};
