/*
 * Looks up routes by scanning the protocol's list from front to back, so the earliest match wins
 * and a miss gives null. The pointers handed out lead into the array behind the table's span and
 * are valid only as long as that array.
 */
#include "protocol/codes/CodeTable.h"

#include <algorithm>
#include <cctype>

namespace Protocol {
namespace {

template <class Predicate>
const Route* First(std::span<const Route> routes, Predicate matches) {
    const auto found = std::ranges::find_if(routes, matches);
    return found == routes.end() ? nullptr : &*found;
}

// Underscores vanish and start a new word: "SYNC_ADD_ITEM" becomes "SyncAddItem", which CodeText
// turns into "McSyncAddItem".
std::string UpperCamelCase(std::string_view snakeCase) {
    std::string text;
    bool startsWord = true;
    for (const unsigned char letter : snakeCase) {
        if (letter != '_')
            text += static_cast<char>(startsWord ? std::toupper(letter) : std::tolower(letter));
        startsWord = letter == '_';
    }
    return text;
}

}  // namespace

const Route* CodeTable::Find(std::int32_t code) const {
    return First(routes_, [&](const Route& route) { return route.code == code; });
}

const Route* CodeTable::Find(std::string_view name) const {
    return First(routes_, [&](const Route& route) { return route.name == name; });
}

const Route* CodeTable::FindPush(const Message& push) const {
    return First(routes_, [&](const Route& route) {
        // Without the IsPush test, a response would match the route of its request.
        return route.IsPush() && route.reply().GetDescriptor() == push.GetDescriptor();
    });
}

std::string CodeTable::CodeText(std::int32_t code) const {
    const Route* route = Find(code);
    if (!route) return std::to_string(code);
    return (route->IsPush() ? "Mc" : "McCs") + UpperCamelCase(route->name);
}

}  // namespace Protocol
