#pragma once

#include "ui/framework/BasePage.h"

/// The player's items, by category.
class BagPage : public NormalPage {};
