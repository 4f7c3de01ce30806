#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

#include "store/records/StoredRecord.h"

/// The guid of the record, role or account that a new record belongs to, as its constructor takes it. Owners
/// come first, and only a 64-bit integer converts, so an owner and a table id cannot trade places unnoticed.
class OwnerGuid {
public:
    template <std::same_as<std::int64_t> Guid>
    OwnerGuid(Guid guid) : guid_(guid) {}

    operator std::int64_t() const { return guid_; }

private:
    std::int64_t guid_;
};

/// The base of every stored record: its identifier, unique among the records of one type.
struct GuidData {
    GuidData(const GuidData&) = default;
    GuidData& operator=(const GuidData&) = default;
    virtual ~GuidData() = default;

    /// The next identifier of the record type with that full name. Needs `RecordIds`, which the store runs.
    static std::int64_t GetGuid(std::string_view type);

    /// Set by the constructor or by the row reader, and never again.
    std::int64_t guid = 0;

protected:
    explicit GuidData(std::string_view type) : guid(GetGuid(type)) {}
    explicit GuidData(Stored::FromRow) {}
};

namespace GameLogic {

/// A record that belongs to one role.
struct DB_RoleData : GuidData {
    STORED_RECORD(DB_RoleData, GuidData);
    STORED_FIELD(std::int64_t, role_guid);

protected:
    DB_RoleData(std::string_view type, std::int64_t roleGuid) : GuidData(type), role_guid(roleGuid) {}
};

/// A record that belongs to the whole world.
struct DB_ServerData : GuidData {
    STORED_RECORD(DB_ServerData, GuidData);

protected:
    explicit DB_ServerData(std::string_view type) : GuidData(type) {}
};

/// A record that belongs to an account.
struct UserData : GuidData {
    STORED_RECORD(UserData, GuidData);
    STORED_FIELD(std::int64_t, user_guid);

protected:
    UserData(std::string_view type, std::int64_t userGuid) : GuidData(type), user_guid(userGuid) {}
};

}  // namespace GameLogic
