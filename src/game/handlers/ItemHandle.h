#pragma once

#include <optional>

#include "game/handlers/BaseHandle.h"

namespace GameLogic {

/// Using consumable items.
class ItemHandle final : public BaseHandle {
    void BindEvent() override;

    GameProtocol::CS_USE_ITEM_RSP USE_ITEM(const GameProtocol::CS_USE_ITEM_REQ& req);

    struct UseState;
    struct Effect;
    /// The kinds of effect that a use can apply; none for any other kind, which refuses the use.
    static const Effect* FindEffect(UseEffectType type);

    bool CheckLimit(const ItemInfoConfig::ItemUseLimit& limit) const;
    /// Why one more use of the item cannot be applied as a whole, if it cannot.
    std::optional<Refusal> CheckEffects(const ItemInfoConfig& item) const;
    void HandleUseEffect(const ItemInfoConfig::ItemUseEffect& effect);
};

}  // namespace GameLogic
