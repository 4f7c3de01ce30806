#pragma once

#include "client/mirrors/EquipManager.h"
#include "ui/framework/BasePage.h"

/// One piece of equipment.
class EquipInfoPage : public OpenArgPage<EquipManager::Ptr> {};
