#pragma once

#include <memory>

#include "protocol/GameProtocol.pb.h"
#include "store/Records.h"

/// Stored records as the messages that carry them to the client.
namespace GameLogic::Object2Proto {

#define DECLARE_CONVERTER(Record, Message, ...) GameProtocol::Message ToProto(const Record& record);
ROLE_RECORDS(DECLARE_CONVERTER)
DECLARE_CONVERTER(DB_Role, PB_ROLE)
DECLARE_CONVERTER(DB_Clan, PB_CLAN)
DECLARE_CONVERTER(DB_EquipAttr, PB_EQUIP_ATTR)
DECLARE_CONVERTER(DB_Pet_Attr, PB_PET_ATTR)
DECLARE_CONVERTER(DB_Pet_Skill, PB_PET_SKILL)
DECLARE_CONVERTER(DB_Battle_Plan_Battle_Unit, PB_BATTLE_PLAN_BATTLE_UNIT)
DECLARE_CONVERTER(Stored::IntPair, PB_VECTOR2_INT)
#undef DECLARE_CONVERTER

template <class T>
auto ToProto(const std::shared_ptr<T>& record) {
    if (!record) throw std::invalid_argument("No record to convert");
    return ToProto(*record);
}

/// A list of records, in the form of a repeated field.
template <class T>
auto ToProto(const std::vector<T>& records) {
    google::protobuf::RepeatedPtrField<decltype(ToProto(records.front()))> list;
    for (const auto& record : records) list.Add(ToProto(record));
    return list;
}

}  // namespace GameLogic::Object2Proto
