#include "fuzz/targets/RequestsTarget.h"

#include "fuzz/targets/Mutations.h"
#include "game/BatchLimits.h"
#include "protocol/codes/LocalCodes.h"

namespace Fuzz {
namespace {

/// A batch that the game allows, but that under the sanitizers takes so long that it would pass for a hang.
template <class Request>
bool IsSlowBatch(std::int32_t code, const std::string& bytes) {
    constexpr std::uint32_t quickBatch = 10'000;
    Request request;
    return code == Protocol::CodeOf<Request> && request.ParseFromString(bytes) &&
           request.count() > quickBatch && request.count() <= GameLogic::MaxBatch;
}

}  // namespace

bool RequestsTarget::Run(std::string_view input) {
    const auto steps = ReadScript(input);
    if (steps.empty()) return false;
    Require(rig_.Open(rig_.player()), "the sample player signs in");

    bool isAllAnswered = true;
    for (const auto& [code, bytes] : steps) {
        if (IsSlowBatch<GameProtocol::CS_USE_ITEM_REQ>(code, bytes)) continue;
        if (IsSlowBatch<GameProtocol::CS_MAKE_DANYAO_REQ>(code, bytes)) continue;
        const auto* route = GameProtocol::Codes().Find(code);
        isAllAnswered &= rig_.Send(code, bytes) != nullptr;
        // A push is no request, so its code stands for a pause instead.
        if (route && route->IsPush()) rig_.Pass(std::chrono::hours(code % 2 == 0 ? 20 : -1));
    }
    Require(rig_.Reopen(), "no request spoils the save");
    return isAllAnswered;
}

std::vector<std::string> RequestsTarget::Seeds() const {
    constexpr std::size_t stepsPerSeed = 3;
    const auto tour = Tour();
    std::vector<std::string> seeds;
    for (std::size_t first = 0; first < tour.size(); first += stepsPerSeed) {
        seeds.push_back(
            WriteScript(std::span(tour).subspan(first, std::min(stepsPerSeed, tour.size() - first))));
    }
    return seeds;
}

std::optional<std::string> RequestsTarget::Mutate(std::string_view input, Dice& dice) const {
    return MutateScript(input, GameProtocol::Codes(), &Protocol::Route::request, dice);
}

}  // namespace Fuzz
