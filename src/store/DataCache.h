#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "engine/Signal.h"
#include "store/RecordView.h"
#include "store/SqlManager.h"

namespace GameLogic {

/// Live records of the family `BaseData`. Every change is written through to the store at once and, unless
/// `isSync` is false, announced before the call returns.
template <class BaseData>
class DataCache : public RecordView {
public:
    Engine::Signal<const GuidData&> SyncAddData;
    Engine::Signal<const GuidData&> SyncDeleteData;
    Engine::Signal<const GuidData&> SyncUpdateData;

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
        if (isSync) SyncAddData.Invoke(*live);
        return live;
    }

    template <std::derived_from<BaseData> T>
    void Remove(const T& record, bool isSync = true) {
        const auto keepAlive = SetOf(T::FullName).Take(record.guid);
        SqlManager::Delete(record);
        if (isSync) SyncDeleteData.Invoke(record);
    }

    /// Writes a record that the caller has changed. It need not be one of this cache.
    template <std::derived_from<GuidData> T>
    void UpdateData(const T& record, bool isSync = true) {
        SqlManager::Update(record);
        if (isSync) SyncUpdateData.Invoke(record);
    }

    template <std::derived_from<BaseData> T>
    void Clear(bool isSync = true) {
        for (const auto& record : FindAll<T>()) {
            if (isSync) SyncDeleteData.Invoke(*record);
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
