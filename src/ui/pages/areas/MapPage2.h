#pragma once

#include "ui/framework/BasePage.h"

/// The areas in which the idle battles can be fought.
class MapPage2 : public NormalPage {};
