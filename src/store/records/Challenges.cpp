/*
 * Copies another player's shared snapshot into a new imprint record, which stays locked through
 * the default of is_lock.
 */
#include "store/records/Challenges.h"

#include "protocol/PlayerShareData.pb.h"

namespace GameLogic {

DB_Share DB_Share::Get(std::int64_t roleGuid, const GameShare::PlayerShareData& player) {
    DB_Share share(roleGuid);
    share.share_guid = player.share_guid();
    // An absent name leaves the field at its default instead of storing protobuf's.
    if (player.has_role_name()) share.name = player.role_name();
    share.lv = player.role_lv();
    for (const auto& skill : player.skills()) share.skills.emplace_back(skill.config_id(), skill.lv());
    for (const auto& attr : player.attrs()) share.attrs.emplace_back(attr.type(), attr.value());
    return share;
}

}  // namespace GameLogic
