#pragma once

#include <string>
#include <string_view>

#include "core/text/Elide.h"

/// Whether a text takes no more than one line in a common dialog's paragraph, as the dialog's font draws it.
/// The measure is taken on the interface's root, so a line can be fitted before its dialog opens. Where the
/// views cannot measure, as the fakes of tests without a display cannot, every text fits.
Elide::Fits FitsADialogLine();

/// `sentence` broken into lines of a common dialog's paragraph only where a reader pauses: after a space,
/// which the break takes the place of, or after a comma, a colon or a full stop. Each line takes as many
/// pieces as fit; a piece wider than a whole line is left for the dialog to wrap.
std::string InDialogLines(std::string_view sentence);
