#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "store/RecordView.h"
#include "store/SqlManager.h"

namespace GameLogic {

/// Tells its subscribers, in order, about a changed record.
class SyncEvent {
public:
    using Subscriber = std::function<void(const GuidData&)>;

    void operator+=(Subscriber subscriber) { subscribers_.push_back(std::move(subscriber)); }

    void operator()(const GuidData& record) const {
        for (const auto& subscriber : std::vector(subscribers_)) subscriber(record);
    }

private:
    std::vector<Subscriber> subscribers_;
};

/// Live records of the family `BaseData`. Every change is written through to the store at once and, unless
/// `isSync` is false, announced before the call returns.
template <class BaseData>
class DataCache : public RecordView {
public:
    SyncEvent SyncAddData;
    SyncEvent SyncDeleteData;
    SyncEvent SyncUpdateData;

    template <std::derived_from<BaseData> T>
    void ReadListData(const JsonSql::Predicate<T>& exp = {}) {
        Load(SqlManager::Select<T>(exp));
    }

    /// Returns the live record.
    template <std::derived_from<BaseData> T>
    std::shared_ptr<T> Add(T record, bool isSync = true) {
        const auto live = std::make_shared<T>(std::move(record));
        SetOf(T::FullName).Put(live);
        SqlManager::Insert(*live);
        if (isSync) SyncAddData(*live);
        return live;
    }

    template <std::derived_from<BaseData> T>
    void Remove(const T& record, bool isSync = true) {
        const auto keepAlive = SetOf(T::FullName).Take(record.guid);
        SqlManager::Delete(record);
        if (isSync) SyncDeleteData(record);
    }

    /// Writes a record that the caller has changed. It need not be one of this cache.
    template <std::derived_from<GuidData> T>
    void UpdateData(const T& record, bool isSync = true) {
        SqlManager::Update(record);
        if (isSync) SyncUpdateData(record);
    }

    template <std::derived_from<BaseData> T>
    void Clear(bool isSync = true) {
        for (const auto& record : FindAll<T>()) {
            if (isSync) SyncDeleteData(*record);
            SqlManager::Delete(*record);
        }
        SetOf(T::FullName) = {};
    }
};

/// The records that belong to the whole world.
struct ServerData {
    void Init() { cache.ReadListData<DB_Clan>(); }

    DataCache<DB_ServerData> cache;
};

}  // namespace GameLogic
