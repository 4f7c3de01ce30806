#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/RecordSet.h"

namespace GameLogic {

/// Look-ups over loaded records. What they return is the live record, or null; a list is the caller's own.
/// Asking for a type that was never loaded throws.
class RecordView {
public:
    template <class T>
    std::shared_ptr<T> Find(std::int64_t guid) const {
        return std::static_pointer_cast<T>(SetOf(T::FullName).Find(guid));
    }

    template <class T>
    std::shared_ptr<T> Find(std::predicate<const T&> auto accepts) const {
        for (const auto& record : SetOf(T::FullName).Places()) {
            if (record && accepts(static_cast<const T&>(*record))) return std::static_pointer_cast<T>(record);
        }
        return nullptr;
    }

    template <class T>
    std::vector<std::shared_ptr<T>> FindAll(std::predicate<const T&> auto accepts) const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& record : SetOf(T::FullName).Places()) {
            if (record && accepts(static_cast<const T&>(*record))) {
                found.push_back(std::static_pointer_cast<T>(record));
            }
        }
        return found;
    }

    template <class T>
    std::vector<std::shared_ptr<T>> FindAll() const {
        return FindAll<T>([](const T&) { return true; });
    }

    /// By guid or by predicate.
    template <class T>
    bool Exists(auto key) const {
        return Find<T>(key) != nullptr;
    }

protected:
    /// Replaces what was held of this type. Of two records with one guid the later stays.
    template <class T>
    void Load(std::vector<T> records) {
        auto& set = type2Dict_[T::FullName] = {};
        for (auto& record : records) set.Put(std::make_shared<T>(std::move(record)));
    }

    const RecordSet& SetOf(std::string_view type) const;
    RecordSet& SetOf(std::string_view type);

private:
    std::unordered_map<std::string_view, RecordSet> type2Dict_;
};

}  // namespace GameLogic
