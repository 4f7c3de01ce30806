#pragma once

#include "ui/framework/BasePage.h"

/// The attempt at the next level.
class UpPage : public OpenArgPage<LevelType> {};
