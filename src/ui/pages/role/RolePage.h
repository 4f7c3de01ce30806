#pragma once

#include "ui/framework/BasePage.h"

/// The character sheet.
class RolePage : public NormalPage {};
