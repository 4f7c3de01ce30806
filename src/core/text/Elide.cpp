#include "core/text/Elide.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Elide {
namespace {

/// The largest count from 0 to `most` for which `fits` holds, or none, given that it holds up to some count
/// and not beyond.
std::optional<std::size_t> MostThatFit(std::size_t most, const std::function<bool(std::size_t)>& fits) {
    if (!fits(0)) return std::nullopt;
    std::size_t fitting = 0, tooMany = most + 1;
    while (tooMany - fitting > 1) {
        const auto count = fitting + (tooMany - fitting) / 2;
        (fits(count) ? fitting : tooMany) = count;
    }
    return fitting;
}

std::u32string Joined(const std::vector<std::u32string_view>& names) {
    std::u32string joined;
    for (const auto name : names) {
        if (!joined.empty()) joined += U'/';
        joined += name;
    }
    return joined;
}

}  // namespace

std::u32string Middle(std::u32string_view text, std::size_t kept) {
    if (text.size() <= kept) return std::u32string(text);
    const auto head = kept / 2;
    return std::u32string(text.substr(0, head)) + Ellipsis +
           std::u32string(text.substr(text.size() - (kept - head)));
}

std::u32string Middle(std::u32string_view text, const Fits& fits) {
    if (text.empty() || fits(text)) return std::u32string(text);
    const auto kept =
        MostThatFit(text.size() - 1, [&](std::size_t count) { return fits(Middle(text, count)); });
    return Middle(text, kept.value_or(0));
}

std::u32string Path(std::u32string_view path, const Fits& fits) {
    if (fits(path)) return std::u32string(path);
    const std::u32string root = path.starts_with(U'/') ? U"/" : U"";
    std::vector<std::u32string_view> names;
    for (std::size_t at = root.size(); at < path.size();) {
        const auto end = std::min(path.find(U'/', at), path.size());
        if (end > at) names.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    if (names.empty()) return std::u32string(path);
    if (names.size() == 1) {
        return root + Middle(names.front(),
                             [&](std::u32string_view name) { return fits(root + std::u32string(name)); });
    }

    // The names kept are `front` and `back`; "…" stands for those between them, while any is left out.
    const std::u32string_view first = names.front(), last = names.back();
    const std::u32string gap = names.size() > 2 ? U"/…/" : U"/";
    if (!fits(root + std::u32string(first) + gap + std::u32string(last))) {
        // Both lose their middles down to the same number of characters, and one shorter than that stays
        // whole.
        const auto shortened = [&](std::size_t kept) {
            return root + Middle(first, kept) + gap + Middle(last, kept);
        };
        const auto kept = MostThatFit(std::max(first.size(), last.size()),
                                      [&](std::size_t count) { return fits(shortened(count)); });
        return shortened(kept.value_or(0));
    }
    std::vector<std::u32string_view> front{first}, back{last};
    const auto line = [&] {
        const bool isAnyLeftOut = front.size() + back.size() < names.size();
        return root + Joined(front) + (isAnyLeftOut ? U"/…/" : U"/") + Joined(back);
    };
    bool isFrontFull = false, isBackFull = false;
    for (bool isFront = true; front.size() + back.size() + 1 < names.size() && !(isFrontFull && isBackFull);
         isFront = !isFront) {
        auto& isFull = isFront ? isFrontFull : isBackFull;
        if (isFull) continue;
        auto& kept = isFront ? front : back;
        const auto at = isFront ? kept.end() : kept.begin();
        const auto added = kept.insert(at, names[isFront ? front.size() : names.size() - back.size() - 1]);
        isFull = !fits(line());
        if (isFull) kept.erase(added);
    }
    return line();
}

}  // namespace Elide
