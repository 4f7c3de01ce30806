/*
 * Declares the handler for brewing requests, which checks the materials for the whole batch before
 * it spends any.
 */
#pragma once

#include "game/handlers/BaseHandle.h"

namespace GameLogic {

/// Making pills from a recipe.
class AlchemyHandle final : public BaseHandle {
    void BindEvent() override;

    GameProtocol::CS_MAKE_DANYAO_RSP MAKE_DANYAO(const GameProtocol::CS_MAKE_DANYAO_REQ& req);

    bool HasMaterials(const AlchemyFormulaConfig& recipe, std::uint32_t attempts) const;
    // Call only after HasMaterials has accepted the same recipe and attempts.
    GameProtocol::CS_MAKE_DANYAO_RSP Brew(const AlchemyFormulaConfig& recipe, std::uint32_t attempts);
};

}  // namespace GameLogic
