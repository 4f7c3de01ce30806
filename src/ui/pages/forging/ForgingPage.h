#pragma once

#include "ui/framework/BasePage.h"

/// Forges a piece of equipment.
class ForgingPage : public NormalPage {};
