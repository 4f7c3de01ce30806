/*
 * Mirrors the cultivation methods, matching pushes by config id although the records also have a
 * guid. IsEquipped is the one definition of an equipped method, shared by GetCurUpEquips and Sort.
 */
#include "client/mirrors/GongFaManager.h"

#include "config/ConfigManager.h"
#include "protocol/codes/ShortNames.h"

GongFaManager::GongFaManager(ReceiveHandle& receive) : Mirror(receive, &SYNC_ALL_DATA::gongfas) {
    Follow<SYNC_UPDATE_GONGFA, SYNC_ADD_GONGFA, SYNC_DELETE_GONGFA>(&PB_GONGFA::config_id);
}

GongFaManager::List GongFaManager::GetListByEquipType(GongFaEquipType equipType, bool state) {
    return Where([=](const PB_GONGFA& gongFa) {
        // Comparing with `state` flips the test when it is false: a Less method checked against
        // Main gives false == false, so it is listed.
        return (static_cast<GongFaEquipType>(gongFa.equip_type()) == equipType) == state;
    });
}

GongFaManager::List GongFaManager::GetCurUpEquips() {
    return Where(IsEquipped);
}

GongFaManager::Ptr GongFaManager::GetGongFa(std::int64_t guid) {
    return FirstWith(&PB_GONGFA::guid, guid);
}

GongFaManager::Ptr GongFaManager::GetDataByConfigId(std::int64_t configId) {
    return FirstWith(&PB_GONGFA::config_id, configId);
}

void GongFaManager::Sort(List& datas) {
    std::ranges::stable_sort(datas, std::greater(), [](const Ptr& gongFa) {
        const auto* row = ConfigManager::GetConfig<GongFaInfoConfig>(gongFa->config_id());
        // The whole tuple sorts descending, so the id is negated: 3 and 5 become -3 and -5, and 3
        // comes first. Widening before the minus keeps an unsigned id from wrapping.
        return std::tuple(IsEquipped(*gongFa), row ? row->Quality : 0, -std::int64_t{gongFa->config_id()});
    });
}

bool GongFaManager::IsEquipped(const PB_GONGFA& gongFa) {
    const auto type = static_cast<GongFaEquipType>(gongFa.equip_type());
    return type == GongFaEquipType::Main || type == GongFaEquipType::Less;
}
