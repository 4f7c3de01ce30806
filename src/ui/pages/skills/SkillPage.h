#pragma once

#include "ui/framework/BasePage.h"

/// The player's skills.
class SkillPage : public NormalPage {};
