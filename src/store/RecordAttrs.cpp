/*
 * Pets, attribute lists and gongFas go through ToProto, and GameBattleAttr works out the set from
 * the message. Equips are summed piece by piece from partly filled messages, and a share's values
 * are set directly, with no message.
 */
#include "store/RecordAttrs.h"

#include "store/Object2Proto.h"

namespace GameLogic {

using Object2Proto::ToProto;

GameBattleAttr GetGameBattleAttr(const DB_Pet& pet) {
    return GameBattleAttr::GetGameBattleAttr(ToProto(pet));
}

GameBattleAttr GetGameBattleAttr(const std::vector<DB_Pet_Attr>& attrs,
                                 const BattleAttrNumberConfig& baseAttr) {
    return GameBattleAttr::GetGameBattleAttr(ToProto(attrs), baseAttr);
}

GameBattleAttr GetGameBattleAttr(const std::vector<std::shared_ptr<DB_Equip>>& equips) {
    // An empty list returns this as it is.
    GameBattleAttr sum;
    for (const auto& equip : equips) {
        // Not the whole message: a piece without a name still counts.
        GameProtocol::PB_EQUIP piece;
        piece.set_enhanced_count(equip->enhanced_count);
        *piece.mutable_attrs() = ToProto(equip->attrs);
        sum = sum + GameBattleAttr::GetGameBattleAttr(piece);
    }
    return sum;
}

GameBattleAttr GetGameBattleAttr(const std::vector<std::shared_ptr<DB_GongFa>>& gongFas) {
    // A null entry makes ToProto throw std::invalid_argument before any attribute is computed.
    return GameBattleAttr::GetGameBattleAttr(ToProto(gongFas));
}

GameBattleAttr GetGameBattleAttr(const DB_Share& share) {
    GameBattleAttr attr;
    for (const auto& [type, value] : share.attrs) attr.SetSnapshotValue(type, value);
    return attr;
}

}  // namespace GameLogic
