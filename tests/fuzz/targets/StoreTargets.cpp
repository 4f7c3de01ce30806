#include "fuzz/targets/StoreTargets.h"

#include <nlohmann/json.hpp>

#include "protocol/codes/LocalCodes.h"
#include "store/json/JsonText.h"

namespace Fuzz {
namespace {

/// The store checks its text with its own pass, which must take what the JSON library takes. A zero byte ends
/// the library's input early, and only the store bounds the depth, so those two are left aside.
void CompareChecks(std::string_view input) {
    if (input.find('\0') != input.npos) return;
    bool isChecked = true;
    try {
        Stored::JsonText::Check(input);
    } catch (const std::runtime_error& error) {
        if (std::string_view(error.what()).find("deeply") != std::string_view::npos) return;
        isChecked = false;
    }
    Require(isChecked == nlohmann::json::accept(input), "the store checks JSON as the library does");
}

}  // namespace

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
    CompareChecks(input);
    GameProtocol::CS_RANK_BATTLE_REQ request;
    request.set_json(std::string(input));
    Rig::Reseed();
    const auto response = rig_.Ask(request);
    Require(SqlManager::sql().ToString() == ownSave_, "a ranked battle changes nothing");
    return response != nullptr;
}

}  // namespace Fuzz
