#include "protocol/WireCount.h"

#include <algorithm>
#include <limits>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

namespace Protocol {

std::size_t CountEntries(std::string_view bytes, int field, std::size_t atMost) {
    using google::protobuf::internal::WireFormatLite;
    // The decoder refuses more bytes than this anyway.
    const auto size = std::min<std::size_t>(bytes.size(), std::numeric_limits<int>::max());
    google::protobuf::io::CodedInputStream input(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                 static_cast<int>(size));
    // An entry is a length-delimited field; the same number with any other wire type is not one.
    const auto entryTag = WireFormatLite::MakeTag(field, WireFormatLite::WIRETYPE_LENGTH_DELIMITED);
    std::size_t count = 0;
    for (auto tag = input.ReadTag(); tag != 0 && count <= atMost; tag = input.ReadTag()) {
        count += tag == entryTag;
        if (!WireFormatLite::SkipField(&input, tag)) break;
    }
    return count;
}

}  // namespace Protocol
