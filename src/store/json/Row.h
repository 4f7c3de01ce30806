#pragma once

#include <string>
#include <string_view>

/// Records as the JSON rows of the save. Both functions exist for the classes of TABLE_RECORDS.
namespace Stored {

/// How deep a row stands in the store text: inside the store, a table and its "data".
inline constexpr int RowDepth = 3;

/// The row of `record`, indented for its place in the store text.
template <class T>
std::string WriteRow(const T& record);

/// `row` is a row of a store text, which has been checked. Unknown members are stepped over unread and
/// missing ones keep their defaults. A member of the wrong type throws.
template <class T>
T ReadRow(std::string_view row);

}  // namespace Stored
