/*
 * Plays a script of requests against a sample player that is restored for each input. Run sends
 * the steps in order within one session, so a later request meets the state that earlier ones
 * left, and finally restarts the server on its own save.
 */
#include "fuzz/targets/RequestsTarget.h"

#include "fuzz/targets/Mutations.h"
#include "protocol/codes/LocalCodes.h"

namespace Fuzz {

bool RequestsTarget::Run(std::string_view input) {
    const auto steps = ReadScript(input);
    if (steps.empty()) return false;
    Require(rig_.Open(rig_.player()), "the sample player signs in");

    bool isAllAnswered = true;
    for (const auto& [code, bytes] : steps) {
        const auto* route = GameProtocol::Codes().Find(code);
        // The &= does not short-circuit, so an unanswered request does not keep the later ones
        // from being sent.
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
    // The 36 requests of the tour make twelve seeds. Groups of three keep PET_RANDOM_SKILL and
    // PET_RANDOM_SKILL_SELECT in one seed.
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
