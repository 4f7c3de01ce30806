/*
 * Lists the local protocol's messages once and lets the preprocessor derive the rest. Each list
 * applies the macro X to its names, so the same list yields both the overloads declared below and
 * the rows of the route array behind Codes(). The overloads live beside the message classes, which
 * lets templates in namespace Protocol find them by argument-dependent lookup from a message
 * pointer. A name must match its schema exactly, since the macros paste it into class and
 * enumerator names. A name listed twice defines the same function twice and fails to compile.
 */
#pragma once

#include "protocol/GameProtocol.pb.h"
#include "protocol/codes/CodeTable.h"

// The codes of GameProtocol.proto. The sender, the dispatcher and the receive table all follow from these
// lists.

// clang-format off
#define LOCAL_REQUESTS(X) \
    X(LOGIN) \
    X(REGIST) \
    X(MAKE_DANYAO) \
    X(CREATE_PLANT) \
    X(COLLECT_PLANT) \
    X(ADD_SPEED_PLANT) \
    X(DELETE_PLANT) \
    X(UP_LEVEL) \
    X(MAP_MOVE) \
    X(MAP_BATTLE) \
    X(EQUIP_UP) \
    X(EQUIP_DOWN) \
    X(SET_GONGFA) \
    X(RECEIVE_HANG_EXP) \
    X(EQUIP_FORGE) \
    X(EQUIP_SKILL) \
    X(UNEQUIP_SKILL) \
    X(USE_ITEM) \
    X(SHOP_BUY_GOODS) \
    X(SHOP_SELL_ITEM) \
    X(TASK_RECEIVE) \
    X(TASK_COMPLETE) \
    X(TASK_GIVEUP) \
    X(UP_SKILL_LEVEL) \
    X(MAP_COLLECT) \
    X(EQUIP_DEC) \
    X(EQUIP_ENHANCE) \
    X(BATTLE_PLAN_UP_UNIT) \
    X(BATTLE_PLAN_DOWN_UNIT) \
    X(BATTLE_PLAN_UP_EQUIP) \
    X(BATTLE_PLAN_DOWN_EQUIP) \
    X(BATTLE_PLAN_UP_SKILL) \
    X(BATTLE_PLAN_DOWN_SKILL) \
    X(BATTLE_PLAN_UP_GF) \
    X(BATTLE_PLAN_DOWN_GF) \
    X(PET_ADD_EXP) \
    X(PET_DEC) \
    X(PET_LOCK) \
    X(SHARE) \
    X(BATTLE_PLAN_BATTLE_TYPE) \
    X(PET_RANDOM_SKILL) \
    X(PET_RANDOM_SKILL_SELECT) \
    X(PET_RANDOM_ATTR) \
    X(PET_RANDOM_ATTR_SELECT) \
    X(TOWER_ATK) \
    X(TOWER_COMMON) \
    X(RANK_BATTLE) \
    X(MAP_HANDLE) \
    X(GET_REWARDS) \
    X(CLEAR_ITEM) \
    X(TEST_BATTLE) \
    X(BATTLE_MONSTER) \
    X(TEST_RANDOM_GONGFA) \
    X(TEST_RANDOM_EQUIP) \
    X(TEST_GET_ALLSKILL) \
    X(TEST_ALL_FUNC) \
    X(TEST_CLEAR_All) \
    X(TEST_GET_ALL_ITEM) \
    X(TEST_CLEAR_ALL_ITEM) \
    X(TEST_GET_ITEM) \
    X(TEST_COMMON)

// A push is a single class of the bare name: SYNC_ADD_ITEM travels under MC_SYNC_ADD_ITEM, with
// neither the CS_ prefix nor a _REQ and _RSP pair.
#define LOCAL_PUSHES(X) \
    X(SYNC_ALL_DATA) \
    X(SYNC_MAP_NODE_INFO) \
    X(SYNC_UPDATE_POSITION) \
    X(SYNC_UPDATE_ROLE) \
    X(SYNC_UPDATE_PLANT) \
    X(SYNC_ADD_PLANT) \
    X(SYNC_DELETE_PLANT) \
    X(SYNC_UPDATE_ITEM) \
    X(SYNC_ADD_ITEM) \
    X(SYNC_DELETE_ITEM) \
    X(SYNC_UPDATE_EQUIP) \
    X(SYNC_ADD_EQUIP) \
    X(SYNC_DELETE_EQUIP) \
    X(SYNC_UPDATE_LEVEL) \
    X(SYNC_ADD_LEVEL) \
    X(SYNC_DELETE_LEVEL) \
    X(SYNC_UPDATE_GONGFA) \
    X(SYNC_ADD_GONGFA) \
    X(SYNC_DELETE_GONGFA) \
    X(SYNC_UPDATE_SKILL) \
    X(SYNC_ADD_SKILL) \
    X(SYNC_DELETE_SKILL) \
    X(SYNC_UPDATE_EQUIP_PLAN) \
    X(SYNC_ADD_EQUIP_PLAN) \
    X(SYNC_DELETE_EQUIP_PLAN) \
    X(SYNC_UPDATE_TASK) \
    X(SYNC_ADD_TASK) \
    X(SYNC_DELETE_TASK) \
    X(SYNC_UPDATE_DANFANG) \
    X(SYNC_ADD_DANFANG) \
    X(SYNC_DELETE_DANFANG) \
    X(SYNC_UPDATE_PET) \
    X(SYNC_ADD_PET) \
    X(SYNC_DELETE_PET) \
    X(SYNC_UPDATE_GOODS) \
    X(SYNC_ADD_GOODS) \
    X(SYNC_DELETE_GOODS) \
    X(SYNC_UPDATE_SHARE) \
    X(SYNC_ADD_SHARE) \
    X(SYNC_DELETE_SHARE) \
    X(SYNC_UPDATE_TOWER) \
    X(SYNC_ADD_TOWER) \
    X(SYNC_DELETE_TOWER)
// clang-format on

namespace GameProtocol {

// UP_LEVEL gives RequestCode for CS_UP_LEVEL_REQ and ReplyCode for CS_UP_LEVEL_RSP, both yielding
// MC_CS_UP_LEVEL. ResponseTo gets no body, as ResponseOf needs only its return type.
LOCAL_REQUESTS(PROTOCOL_DECLARE_REQUEST)
LOCAL_PUSHES(PROTOCOL_DECLARE_PUSH)

const Protocol::CodeTable& Codes();

/// The schema at run time.
struct GameProtocolReflection {
    static const google::protobuf::FileDescriptor& Descriptor();
};

}  // namespace GameProtocol
