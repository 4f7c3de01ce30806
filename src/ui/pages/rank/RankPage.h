#pragma once

#include "ui/framework/BasePage.h"

/// The online ranking.
class RankPage : public NormalPage {};
