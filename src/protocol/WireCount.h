#pragma once

#include <cstddef>
#include <string_view>

namespace Protocol {

/// How many entries of the repeated message field `field` the encoded bytes of a message hold at its top
/// level, read from the wire without decoding any of them. Counting stops once it passes `atMost`, and at the
/// first bytes that are not a field, which are left to the decoder to refuse.
std::size_t CountEntries(std::string_view bytes, int field, std::size_t atMost);

}  // namespace Protocol
