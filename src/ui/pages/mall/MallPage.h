#pragma once

#include "ui/framework/BasePage.h"

/// Rewards for watching an advert.
class MallPage : public NormalPage {};
