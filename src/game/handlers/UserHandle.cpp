/*
 * Signs a player in and creates accounts. Both paths end by giving a user and its role to
 * SetUserAndSyncAllData, which sets up the session; registration first stores the user, the role
 * and a starting item.
 */
#include "game/handlers/UserHandle.h"

#include <stdexcept>

#include "core/time/TimeTool.h"
#include "protocol/codes/ShortNames.h"

namespace GameLogic {
namespace {

constexpr std::uint32_t StartingSpiritStones = 1500;
constexpr std::uint32_t StartingItemId = 2051002;

}  // namespace

void UserHandle::BindEvent() {
    Bind(&UserHandle::LOGIN);
    Bind(&UserHandle::REGIST);
}

CS_LOGIN_RSP UserHandle::LOGIN(const CS_LOGIN_REQ&) {
    const auto user = SqlManager::SelectOne<DB_User>();
    // With no account stored, the default response leaves is_exist_player false.
    if (!user) return {};

    const auto role =
        SqlManager::SelectOne<DB_Role>([&](const auto& row) { return row.user_guid == user->guid; });
    if (!role) throw std::runtime_error(fmt::format("The account {} has no role", user->guid));

    session().SetUserAndSyncAllData(*user, *role);
    CS_LOGIN_RSP rsp;
    rsp.set_is_exist_player(true);
    return rsp;
}

CS_REGIST_RSP UserHandle::REGIST(const CS_REGIST_REQ& req) {
    if (SqlManager::SelectOne<DB_User>([&](const auto& row) { return row.acc == req.acc(); })) {
        return Refuse(-1, "注册失败,该账户已经存在:{}", req.acc());
    }

    DB_User user;
    user.acc = req.acc();
    // The order of the inserts follows the links: the role takes the user's guid, and the item
    // takes the role's. The session is set only after all three.
    SqlManager::Insert(user);

    DB_Role role;
    role.name = req.name();
    role.user_guid = user.guid;
    role.last_receive_time = TimeTools::CurTime();
    role.ls = StartingSpiritStones;
    SqlManager::Insert(role);
    SqlManager::Insert(DB_Item(role.guid, StartingItemId, 1));

    session().SetUserAndSyncAllData(user, role);
    return {};
}

}  // namespace GameLogic
