#pragma once

#include "store/records/BattlePlan.h"
#include "store/records/Belongings.h"
#include "store/records/Challenges.h"
#include "store/records/Clan.h"
#include "store/records/Equip.h"
#include "store/records/Learning.h"
#include "store/records/MapData.h"
#include "store/records/Pet.h"
#include "store/records/Role.h"

// clang-format off

/// The kinds of record that a role owns, in the order of loading: X(class, message, word in the push names).
#define ROLE_RECORDS(X)                           \
    X(DB_Item,        PB_ITEM,        ITEM)       \
    X(DB_Plant,       PB_PLANT,       PLANT)      \
    X(DB_GongFa,      PB_GONGFA,      GONGFA)     \
    X(DB_Equip,       PB_EQUIP,       EQUIP)      \
    X(DB_Level,       PB_LEVEL,       LEVEL)      \
    X(DB_Skill,       PB_SKILL,       SKILL)      \
    X(DB_Battle_Plan, PB_BATTLE_PLAN, EQUIP_PLAN) \
    X(DB_Task,        PB_TASK,        TASK)       \
    X(DB_DanFang,     PB_DANFANG,     DANFANG)    \
    X(DB_Pet,         PB_PET,         PET)        \
    X(DB_Goods,       PB_GOODS,       GOODS)      \
    X(DB_Share,       PB_SHARE,       SHARE)      \
    X(DB_Tower,       PB_TOWER,       TOWER)

/// Every record that has a table of its own: X(class, ...).
#define TABLE_RECORDS(X) \
    X(DB_User) X(DB_Role) ROLE_RECORDS(X) X(DB_Clan) X(DB_Npc) X(DB_Map_Plant) X(DB_Map_Ore) X(DB_Map_Npc)

// clang-format on
