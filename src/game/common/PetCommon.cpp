/*
 * Converts a pet's level and experience into returned pills.
 */
#include "game/common/PetCommon.h"

#include "config/ConfigManager.h"
#include "core/maths/Numeric.h"

namespace GameLogic::PetCommon {

std::uint64_t PillsFor(std::uint32_t lv, std::uint32_t exp) {
    const auto eaten = std::int64_t{ConfigManager::GetExp(lv)} + exp;
    // Integer division rounds down before the one is added: 20000 eaten gives 14 + 1 = 15.
    return Numeric::Saturate<std::uint64_t>(eaten * 7 / 10000 + 1);
}

}  // namespace GameLogic::PetCommon
