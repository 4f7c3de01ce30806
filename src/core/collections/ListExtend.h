#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

/// Changes to ordered lists. Where there is a `matches`, it is given an item of `target` and then an element
/// of `list`.
namespace ListExtend {

/// The last element, or an empty value for an empty list.
template <class T>
T GetLast(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

template <class T>
void TryAddRange(std::vector<T>& list, const std::vector<T>& collection) {
    list.insert(list.end(), collection.begin(), collection.end());
}

/// Removes the first element that matches `item`, if there is one.
template <class T, class Item, class Matches>
void RemoveFirst(std::vector<T>& list, const Item& item, Matches matches) {
    const auto found = std::ranges::find_if(list, [&](const T& element) { return matches(item, element); });
    if (found != list.end()) list.erase(found);
}

/// Removes the first match of each item of `target`.
template <class T, class Target, class Matches>
void RemoveList(std::vector<T>& list, const Target& target, Matches matches) {
    for (const auto& item : target) RemoveFirst(list, item, matches);
}

/// Appends each item of `target` and removes the element that it replaces, so an update moves to the end.
template <class T, class Target, class Matches>
void UpdateList(std::vector<T>& list, const Target& target, Matches matches) {
    for (const auto& item : target) {
        RemoveFirst(list, item, matches);
        list.push_back(item);
    }
}

/// Removes every element for which `match` holds.
template <class T, class Predicate>
void RemoveItem(std::vector<T>& list, Predicate match) {
    std::erase_if(list, match);
}

}  // namespace ListExtend
