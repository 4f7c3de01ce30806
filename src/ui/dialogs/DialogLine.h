#pragma once

#include "core/text/Elide.h"

/// Whether a text takes no more than one line in a common dialog's paragraph, as the dialog's font draws it.
/// The measure is taken on the interface's root, so a line can be fitted before its dialog opens. Where the
/// views cannot measure, as the fakes of tests without a display cannot, every text fits.
Elide::Fits FitsADialogLine();
