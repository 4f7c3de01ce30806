#pragma once

#include "ui/framework/BasePage.h"

/// The imprints held, and the exchange of share codes.
class SharePage : public NormalPage {};
