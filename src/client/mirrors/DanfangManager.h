#pragma once

#include "client/mirrors/Mirror.h"

/// The alchemy formulas that the player has learned.
class DanfangManager : public Mirror<DanfangManager, GameProtocol::PB_DANFANG> {
public:
    explicit DanfangManager(ReceiveHandle& receive);

    static List GetDanfangs() { return Held(); }
    static bool IsExist(std::int64_t configId);
};
