#pragma once

#include "ui/framework/BasePage.h"

/// The player's cultivation methods.
class GongFaPage : public NormalPage {};
