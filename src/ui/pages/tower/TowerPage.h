#pragma once

#include "ui/framework/BasePage.h"

/// The floor of the tower that the player stands on, with its formations.
class TowerPage : public NormalPage {};
