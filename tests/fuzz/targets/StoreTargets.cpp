#include "fuzz/targets/StoreTargets.h"

#include "protocol/codes/LocalCodes.h"

namespace Fuzz {

bool SaveTarget::Run(std::string_view input) {
    if (!rig_.Open(input)) return false;

    rig_.Pass(std::chrono::seconds(1));
    for (const auto& [code, bytes] : tour_) rig_.Send(code, bytes);
    rig_.Pass(std::chrono::seconds(1));
    Require(rig_.Reopen(), "a save that has signed in does so again");
    return true;
}

OpponentTarget::OpponentTarget() {
    Require(rig_.Open(rig_.player()), "the sample player signs in");
    ownSave_ = SqlManager::sql().ToString();
}

bool OpponentTarget::Run(std::string_view input) {
    GameProtocol::CS_RANK_BATTLE_REQ request;
    request.set_json(std::string(input));
    Rig::Reseed();
    const auto response = rig_.Ask(request);
    Require(SqlManager::sql().ToString() == ownSave_, "a ranked battle changes nothing");
    return response != nullptr;
}

}  // namespace Fuzz
