#pragma once

#include "ui/framework/BasePage.h"

/// The formation that fights the idle battles, and their difficulty.
class PreBattlePage : public NormalPage {};
