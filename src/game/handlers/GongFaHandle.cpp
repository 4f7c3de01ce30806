/*
 * Switches a known gong fa between main, secondary and unequipped, after checking how many already
 * hold the wanted place.
 */
#include "game/handlers/GongFaHandle.h"

namespace GameLogic {

using namespace GameProtocol;

void GongFaHandle::BindEvent() {
    Bind(&GongFaHandle::SET_GONGFA);
}

CS_SET_GONGFA_RSP GongFaHandle::SET_GONGFA(const CS_SET_GONGFA_REQ& req) {
    const auto id = req.config_id();
    const auto gongFa =
        gameData().Find<DB_GongFa>([=](const DB_GongFa& held) { return held.config_id == id; });
    if (!gongFa) return Refuse(-2, "该功法不存在: {}", id);

    const auto wanted = static_cast<GongFaEquipType>(req.equip_type());
    if (gongFa->equip_type == wanted) return Refuse(-3, "该功法已经是当前装备类型了: {}", id);

    // The gong fa being changed is not in this count, since the check above has refused one that
    // already has the wanted type.
    const auto taken = std::ssize(
        gameData().FindAll<DB_GongFa>([=](const DB_GongFa& held) { return held.equip_type == wanted; }));
    // With a limit of 2, the second secondary one is accepted at 1 taken and a third is refused.
    if (wanted == GongFaEquipType::Less && taken >= gameData().GetRealmLimits().GongfaCount) {
        return Refuse(-5, "当前的辅修功法已经到达上限:{}", taken);
    }
    if (wanted == GongFaEquipType::Main && taken > 0) return Refuse(-4, "当前已经存在主修功法了:{}", id);

    if (wanted >= GongFaEquipType::UnEquip && wanted <= GongFaEquipType::Less) gongFa->equip_type = wanted;
    gameData().UpdateData(*gongFa);

    CS_SET_GONGFA_RSP rsp;
    rsp.set_equip_type(req.equip_type());
    return rsp;
}

}  // namespace GameLogic
