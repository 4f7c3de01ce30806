#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "core/collections/ListExtend.h"
#include "core/events/Registrations.h"
#include "engine/Service.h"
#include "protocol/receive/ReceiveHandle.h"

/// The client's copy of the player's records of one kind, which follows the session's pushes.
///
/// A record never changes: an update puts a new one at the end of the held order. So whatever a query has
/// returned stays as it was, and a query for one record gives null if there is none.
template <class Manager, class Record>
class Mirror : public Engine::Service<Manager> {
public:
    using Ptr = std::shared_ptr<const Record>;
    using List = std::vector<Ptr>;
    using Predicate = std::function<bool(const Record&)>;

protected:
    using Records = google::protobuf::RepeatedPtrField<Record>;
    using AllDataField = const Records& (GameProtocol::SYNC_ALL_DATA::*)() const;

    /// Takes the whole list from `field` at every sign-in.
    Mirror(ReceiveHandle& receive, AllDataField field) : receive_(receive) {
        Regist<GameProtocol::SYNC_ALL_DATA>(
            [this, field](const auto& sync) { held_ = Share((sync.*field)()); });
    }

    /// Applies the three pushes of this kind. `key` matches a pushed record to a held one.
    template <class Update, class Add, class Delete>
    void Follow(auto key) {
        const auto matches = [key](const Ptr& a, const Ptr& b) {
            return std::invoke(key, a) == std::invoke(key, b);
        };
        Regist<Update>(
            [=, this](const auto& sync) { ListExtend::UpdateList(held_, Share(sync.list()), matches); });
        Regist<Add>([this](const auto& sync) { ListExtend::TryAddRange(held_, Share(sync.list())); });
        Regist<Delete>(
            [=, this](const auto& sync) { ListExtend::RemoveList(held_, Share(sync.list()), matches); });
    }

    template <class Message>
    void Regist(auto handler) {
        registrations_.Keep(receive_.template Regist<Message>(std::move(handler)));
    }

    static const List& Held() { return static_cast<Mirror&>(Manager::Current()).held_; }

    static Ptr First(const Predicate& test) {
        const auto found = std::ranges::find_if(Held(), [&](const Ptr& record) { return test(*record); });
        return found == Held().end() ? nullptr : *found;
    }

    /// The first record whose `field` is `value`.
    static Ptr FirstWith(auto field, std::int64_t value) {
        return First([&](const Record& record) { return std::invoke(field, record) == value; });
    }

    static List Where(const Predicate& test) {
        List found;
        std::ranges::copy_if(Held(), std::back_inserter(found),
                             [&](const Ptr& record) { return test(*record); });
        return found;
    }

    /// The list in the order of the manager's `Sort`.
    static List Sorted(List list) {
        Manager::Sort(list);
        return list;
    }

private:
    /// Copies the records one by one, so that a long-lived one does not keep its whole push in memory.
    static List Share(const Records& records) {
        List list;
        list.reserve(records.size());
        for (const auto& record : records) list.push_back(std::make_shared<Record>(record));
        return list;
    }

    ReceiveHandle& receive_;
    List held_;
    Registrations registrations_;
};
