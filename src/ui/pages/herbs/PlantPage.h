#pragma once

#include "ui/framework/BasePage.h"

/// The herb field.
class PlantPage : public NormalPage {};
