/*
 * Builds the mirrors on one shared ReceiveHandle and keeps them alive together. Members are
 * constructed from top to bottom, and mirrors such as RoleManager register their handlers in the
 * constructor, so moving a line here moves that mirror's place in the registration order.
 * Destruction runs the other way, from the last mirror to the first.
 */
#pragma once

#include "client/mirrors/BagManager.h"
#include "client/mirrors/DanfangManager.h"
#include "client/mirrors/EquipManager.h"
#include "client/mirrors/EquipPlanManager.h"
#include "client/mirrors/GongFaManager.h"
#include "client/mirrors/GoodsManager.h"
#include "client/mirrors/LevelManager.h"
#include "client/mirrors/MapManager.h"
#include "client/mirrors/PetManager.h"
#include "client/mirrors/PlantManager.h"
#include "client/mirrors/RoleManager.h"
#include "client/mirrors/ServerDataManager.h"
#include "client/mirrors/ShareManager.h"
#include "client/mirrors/SkillManager.h"
#include "client/mirrors/TaskManager.h"
#include "client/mirrors/TowerManager.h"

/// All of the client's mirrors, in the order in which they see a push.
class Mirrors {
public:
    explicit Mirrors(ReceiveHandle& receive) : receive_(receive) {}

private:
    // Stays above the mirrors, because their initializers read it during construction. The handle
    // is not owned and must outlive this object.
    ReceiveHandle& receive_;
    RoleManager role_{receive_};
    BagManager bag_{receive_};
    PlantManager plants_{receive_};
    MapManager map_{receive_};
    EquipManager equips_{receive_};
    LevelManager levels_{receive_};
    GongFaManager gongFas_{receive_};
    SkillManager skills_{receive_};
    EquipPlanManager plans_{receive_};
    TaskManager tasks_{receive_};
    DanfangManager danfangs_{receive_};
    PetManager pets_{receive_};
    GoodsManager goods_{receive_};
    ShareManager shares_{receive_};
    TowerManager towers_{receive_};
    ServerDataManager serverData_{receive_};
};
