#pragma once

#include "ui/framework/BasePage.h"

/// The player's equipment, by type.
class EquipPage : public NormalPage {};
