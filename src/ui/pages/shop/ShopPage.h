#pragma once

#include "ui/framework/BasePage.h"

/// The market.
class ShopPage : public NormalPage {};
