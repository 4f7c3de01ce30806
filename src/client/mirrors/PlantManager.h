#pragma once

#include "client/mirrors/Mirror.h"

/// The plots of the herb field.
class PlantManager : public Mirror<PlantManager, GameProtocol::PB_PLANT> {
public:
    explicit PlantManager(ReceiveHandle& receive);

    static Ptr GetPlant(std::int64_t index);
};
