#pragma once

#include <string>
#include <string_view>

#include "core/text/Elide.h"

/// Lays a sentence out in lines that break only where a reader pauses.
namespace LineBreaks {

/// `sentence` in lines that break only after one of `pauses`, each line taking as many of the pieces between
/// them as `fits` takes. A space where a line breaks gives way to the break; a line break among the pauses
/// ends its line; a piece wider than a whole line stands on a line of its own, for the text to wrap.
std::u32string AtPauses(std::u32string_view sentence, std::u32string_view pauses, const Elide::Fits& fits);

}  // namespace LineBreaks
