/*
 * Keeps items in the order they were added and makes membership exclusive through one static map
 * from each item to its holder. Containers with the same Item and Slot types share that map, while
 * a different Slot gives a separate one. Add asks the map for the old holder and takes the item
 * out there first; Remove and the destructor clear the entries.
 */
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/TypeName.h"

/// A named collection whose items are in no other container of its type: adding one moves it here.
template <class Item, class Slot = void>
class Container {
public:
    explicit Container(std::string name) : name_(std::move(name)) {}
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container() {
        // The map holds plain pointers, so the entries must go before this container does, or a
        // later Add would call Remove on a destroyed object.
        for (const auto& item : items_) Holders().erase(item);
    }

    void Add(Item item) {
        // The old holder may be this container, so adding a to [a, b] moves it to the end and
        // gives [b, a] without a duplicate.
        if (const auto holder = Holders().find(item); holder != Holders().end()) holder->second->Remove(item);
        Holders()[item] = this;
        items_.push_back(std::move(item));
    }
    void AddItem(Item item) { Add(std::move(item)); }

    void Remove(Item item) {
        if (std::erase(items_, item) > 0) {
            Holders().erase(item);
        } else {
            Engine::Log::Error(fmt::format("该item不存在当前容器:{0}  {1} {2}", Describe(item), name_,
                                           Engine::TypeName<Container>()));
        }
    }

    std::vector<Item> ToArray() const { return items_; }

    std::optional<Item> Find(auto predicate) const {
        const auto found = std::ranges::find_if(items_, predicate);
        return found == items_.end() ? std::nullopt : std::optional(*found);
    }

    std::vector<Item> FindAll(auto predicate) const {
        std::vector<Item> found;
        std::ranges::copy_if(items_, std::back_inserter(found), predicate);
        return found;
    }

    // Runs over a copy, so the action may add or remove items without disturbing the loop.
    void Foreach(auto action) const { std::ranges::for_each(ToArray(), action); }

private:
    /// Which container holds each item. It is empty again once the containers are gone.
    static std::map<Item, Container*>& Holders() {
        static std::map<Item, Container*> holders;
        return holders;
    }

    static std::string Describe([[maybe_unused]] const Item& item) {
        if constexpr (fmt::is_formattable<Item>::value) {
            return fmt::to_string(item);
        } else {
            return Engine::TypeName<Item>();
        }
    }

    std::string name_;
    std::vector<Item> items_;
};
