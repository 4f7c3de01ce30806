#pragma once

#include "ui/framework/BasePage.h"

/// Makes pills from recipes.
class AlchemyPage : public NormalPage {};
