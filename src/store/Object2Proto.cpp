/*
 * Copies stored records into the protocol's messages, field by field. Composite records convert
 * their parts through further `ToProto` overloads, while the helpers above them handle required
 * names, the common identifier pair and key-value maps. A record that breaks a rule of these
 * helpers throws, so no half-filled message is returned.
 */
#include "store/Object2Proto.h"

#include <fmt/format.h>

#include <stdexcept>

namespace GameLogic::Object2Proto {

using namespace GameProtocol;

namespace {

// Returns a reference into the record, so it is valid only as long as the record is. The error
// gives the record's type and guid to find it by.
template <class Record>
const std::string& NameOf(const Record& record) {
    if (!record.name)
        throw std::runtime_error(fmt::format("{} {} has no name", Record::FullName, record.guid));
    return *record.name;
}

/// A message with the record's identifier and the id of its game-data row.
template <class Message>
Message Identified(const auto& record) {
    // The message type is named by the caller, as in `Identified<PB_ITEM>(record)`, and the record
    // type is deduced. It fits only records that have both fields.
    Message message;
    message.set_guid(record.guid);
    message.set_config_id(record.config_id);
    return message;
}

// Adds to what the map already holds. For the pairs {3, 10} and {3, 20} the second insert fails
// and throws, where an assignment by key would silently keep 20.
void Fill(google::protobuf::Map<std::uint32_t, std::uint32_t>& map,
          const std::vector<Stored::UintPair>& pairs) {
    for (const auto& [key, value] : pairs) {
        if (!map.insert({key, value}).second) {
            throw std::runtime_error(fmt::format("An imprint holds the key {} twice", key));
        }
    }
}

}  // namespace

// Not all of the record is sent: `user_guid` and `last_map_res_refresh_time`, for instance, stay
// behind. A role without a name throws.
PB_ROLE ToProto(const DB_Role& record) {
    PB_ROLE role;
    role.set_name(NameOf(record));
    role.set_hp(record.hp);
    role.set_map_id(record.map_id);
    *role.mutable_position() = ToProto(record.position);
    role.set_last_receive_time(record.last_receive_time);
    role.set_cultivation_time(record.cultivation_time);
    role.set_ls(record.ls);
    role.set_plant_add_time(record.plant_add_time);
    role.set_monster_ls_today_count(record.monster_ls_today_count);
    role.set_exp_dan_use_count(record.exp_dan_use_count);
    role.set_plant_extend_count(record.plant_extend_count);
    role.set_guid(record.guid);
    role.set_cur_tower_lv(record.cur_tower_lv);
    role.set_max_tower_lv(record.max_tower_lv);
    role.set_battle_map_id(record.battle_map_id);
    role.set_battle_map_grade(record.battle_map_grade);
    return role;
}

// The order matters: `first` is x and `second` is y, so the pair {2, 5} becomes x 2, y 5.
PB_VECTOR2_INT ToProto(const Stored::IntPair& record) {
    PB_VECTOR2_INT position;
    position.set_x(record.first);
    position.set_y(record.second);
    return position;
}

PB_ITEM ToProto(const DB_Item& record) {
    auto item = Identified<PB_ITEM>(record);
    item.set_count(record.count);
    return item;
}

// Carries no guid; the message tells plants apart by `index` and `plant_id`.
PB_PLANT ToProto(const DB_Plant& record) {
    PB_PLANT plant;
    plant.set_index(record.index);
    plant.set_plant_id(record.plant_id);
    plant.set_collection_time(record.collection_time);
    return plant;
}

PB_LEVEL ToProto(const DB_Level& record) {
    PB_LEVEL level;
    // The message holds plain integers, so enum fields pass through `ToInt`, here and in the other
    // conversions.
    level.set_type(ToInt(record.type));
    level.set_lv(record.lv);
    level.set_exp(record.exp);
    return level;
}

PB_GONGFA ToProto(const DB_GongFa& record) {
    auto gongFa = Identified<PB_GONGFA>(record);
    gongFa.set_exp(record.exp);
    gongFa.set_count(record.count);
    gongFa.set_equip_type(ToInt(record.equip_type));
    return gongFa;
}

// Sends two identifiers: `guid` is the record's own, and `equip_guid` is a separate field that
// must not be mixed up with it. A missing name throws.
PB_EQUIP ToProto(const DB_Equip& record) {
    PB_EQUIP equip;
    equip.set_guid(record.guid);
    equip.set_name(NameOf(record));
    equip.set_equip_guid(record.equip_guid);
    equip.set_type(ToInt(record.type));
    *equip.mutable_attrs() = ToProto(record.attrs);
    equip.set_quality(ToInt(record.quality));
    equip.set_lv(record.lv);
    equip.set_enhanced_count(record.enhanced_count);
    equip.set_is_lock(record.is_lock);
    return equip;
}

PB_EQUIP_ATTR ToProto(const DB_EquipAttr& record) {
    PB_EQUIP_ATTR attr;
    // Already a number in this record, unlike the `attr_type` of a pet, so it needs no `ToInt`.
    attr.set_attr_type(record.attr_type);
    attr.set_attr_percentage_value_wan(record.attr_percentage_value_wan);
    attr.set_quality(record.quality);
    attr.set_lv(record.lv);
    return attr;
}

PB_SKILL ToProto(const DB_Skill& record) {
    auto skill = Identified<PB_SKILL>(record);
    skill.set_lv(record.lv);
    skill.set_exp(record.exp);
    return skill;
}

PB_BATTLE_PLAN ToProto(const DB_Battle_Plan& record) {
    PB_BATTLE_PLAN plan;
    plan.set_index(record.index);
    // The message is new and its lists are empty, so adding the range yields the record's entries
    // in their order.
    plan.mutable_skills()->Add(record.skills.begin(), record.skills.end());
    plan.mutable_equips()->Add(record.equips.begin(), record.equips.end());
    plan.mutable_gfs()->Add(record.gfs.begin(), record.gfs.end());
    *plan.mutable_battle_units() = ToProto(record.battle_units);
    plan.set_battle_type(record.battle_type);
    return plan;
}

PB_BATTLE_PLAN_BATTLE_UNIT ToProto(const DB_Battle_Plan_Battle_Unit& record) {
    PB_BATTLE_PLAN_BATTLE_UNIT unit;
    unit.set_index(record.index);
    unit.set_unit_type(ToInt(record.unit_type));
    unit.set_unit_guid(record.unit_guid);
    return unit;
}

PB_TASK ToProto(const DB_Task& record) {
    auto task = Identified<PB_TASK>(record);
    task.set_battle_win_count(record.battle_win_count);
    task.set_alchemy_suc_count(record.alchemy_suc_count);
    task.set_collect_plant_count(record.collect_plant_count);
    task.set_forging_suc_count(record.forging_suc_count);
    return task;
}

// The identifier pair is the whole message.
PB_DANFANG ToProto(const DB_DanFang& record) {
    return Identified<PB_DANFANG>(record);
}

// The plain and the random attributes and skills go into separate fields and are not merged.
PB_PET ToProto(const DB_Pet& record) {
    auto pet = Identified<PB_PET>(record);
    pet.set_lv(record.lv);
    pet.set_exp(record.exp);
    *pet.mutable_attrs() = ToProto(record.attrs);
    *pet.mutable_skills() = ToProto(record.skills);
    pet.set_is_lock(record.is_lock);
    *pet.mutable_random_attrs() = ToProto(record.random_attrs);
    *pet.mutable_random_skills() = ToProto(record.random_skills);
    return pet;
}

PB_PET_ATTR ToProto(const DB_Pet_Attr& record) {
    PB_PET_ATTR attr;
    attr.set_attr_type(ToInt(record.attr_type));
    attr.set_value(record.value);
    return attr;
}

// Has a `config_id` but sends no guid, so `Identified` is not used.
PB_PET_SKILL ToProto(const DB_Pet_Skill& record) {
    PB_PET_SKILL skill;
    skill.set_config_id(record.config_id);
    skill.set_lv(record.lv);
    return skill;
}

PB_GOODS ToProto(const DB_Goods& record) {
    auto goods = Identified<PB_GOODS>(record);
    goods.set_count(record.count);
    return goods;
}

PB_SHARE ToProto(const DB_Share& record) {
    PB_SHARE share;
    share.set_guid(record.guid);
    share.set_share_guid(record.share_guid);
    // A share may lack a name and is then sent with an empty one, whereas a role, equip or clan
    // without a name throws.
    share.set_name(record.name.value_or(""));
    share.set_lv(record.lv);
    share.set_is_lock(record.is_lock);
    // The attributes and skills are sent as maps, so a key held twice in either list makes the
    // whole conversion throw.
    Fill(*share.mutable_attr_type_value(), record.attrs);
    Fill(*share.mutable_skill_id_lv(), record.skills);
    return share;
}

PB_TOWER ToProto(const DB_Tower& record) {
    PB_TOWER tower;
    tower.set_guid(record.guid);
    tower.set_seed(record.seed);
    tower.set_is_complete(record.is_complete);
    return tower;
}

PB_CLAN ToProto(const DB_Clan& record) {
    PB_CLAN clan;
    clan.set_guid(record.guid);
    // Throws for a clan without a name.
    clan.set_name(NameOf(record));
    clan.set_lv(record.lv);
    clan.set_exp(record.exp);
    clan.set_type(record.type);
    return clan;
}

}  // namespace GameLogic::Object2Proto
