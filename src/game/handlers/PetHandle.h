/*
 * Declares one private handler per pet request, made reachable through BindEvent, and the two
 * templates that the reroll and selection handlers share. The templates are defined in the source
 * file, so they can be instantiated only there.
 */
#pragma once

#include "game/handlers/BaseHandle.h"

namespace GameLogic {

/// Feeding, releasing, locking and rerolling spirit pets.
class PetHandle final : public BaseHandle {
    void BindEvent() override;

    GameProtocol::CS_PET_ADD_EXP_RSP PET_ADD_EXP(const GameProtocol::CS_PET_ADD_EXP_REQ& req);
    GameProtocol::CS_PET_DEC_RSP PET_DEC(const GameProtocol::CS_PET_DEC_REQ& req);
    GameProtocol::CS_PET_LOCK_RSP PET_LOCK(const GameProtocol::CS_PET_LOCK_REQ& req);
    GameProtocol::CS_PET_RANDOM_SKILL_RSP PET_RANDOM_SKILL(const GameProtocol::CS_PET_RANDOM_SKILL_REQ& req);
    GameProtocol::CS_PET_RANDOM_ATTR_RSP PET_RANDOM_ATTR(const GameProtocol::CS_PET_RANDOM_ATTR_REQ& req);
    GameProtocol::CS_PET_RANDOM_SKILL_SELECT_RSP PET_RANDOM_SKILL_SELECT(
        const GameProtocol::CS_PET_RANDOM_SKILL_SELECT_REQ& req);
    GameProtocol::CS_PET_RANDOM_ATTR_SELECT_RSP PET_RANDOM_ATTR_SELECT(
        const GameProtocol::CS_PET_RANDOM_ATTR_SELECT_REQ& req);

    // `draw` is the DB_Pet method to run for the price of one `itemId`. Response cannot be
    // deduced, so callers name it.
    template <class Response>
    Response Reroll(std::int64_t guid, int itemId, void (DB_Pet::*draw)());
    // `current` and `candidates` name the two lists of the same kind between which `choice`
    // decides.
    template <class Response, class List>
    Response Select(std::int64_t guid, std::uint32_t choice, List DB_Pet::*current, List DB_Pet::*candidates);
};

}  // namespace GameLogic
