/*
 * Sects and their members are separate world-wide records, so a member refers to its sect by
 * clan_guid and the sect holds no list of members.
 */
#pragma once

#include "store/records/GuidData.h"

namespace GameLogic {

/// A sect.
struct DB_Clan final : DB_ServerData {
    STORED_RECORD(DB_Clan, DB_ServerData);
    STORED_FIELD(Stored::Text, name);
    STORED_FIELD(std::uint32_t, lv);
    STORED_FIELD(std::uint32_t, type);
    STORED_FIELD(std::uint32_t, exp);

    // Takes a new guid at once, so RecordIds must be running.
    DB_Clan() : DB_ServerData(FullName) {}
};

/// A member of a sect.
struct DB_Npc final : DB_ServerData {
    STORED_RECORD(DB_Npc, DB_ServerData);
    STORED_FIELD(Stored::Text, name);
    STORED_FIELD(std::uint32_t, ls);
    STORED_FIELD(std::uint32_t, lv);
    STORED_FIELD(std::int64_t, clan_guid);

    DB_Npc() : DB_ServerData(FullName) {}
};

}  // namespace GameLogic
