#pragma once

#include "ui/framework/BasePage.h"

/// The hub: the constant page for as long as the player is signed in.
class MainPage2 : public NormalPage {};
