#pragma once

#include "ui/framework/BasePage.h"

/// The sects of the world.
class SwayPage : public NormalPage {};
