#pragma once

#include "ui/framework/BasePage.h"

/// The pets that the player keeps.
class PetPage : public NormalPage {};
