/*
 * Feeds share codes to the parser and puts those that parse through a fight, a recording and a
 * fight against the recorded imprint. Run first wraps the input in the layers it lacks, so that
 * each kind of input ends up as a code. The player signs in once, in the constructor, and the same
 * session serves every input.
 */
#include "fuzz/targets/ShareTarget.h"

#include "fuzz/targets/Mutations.h"
#include "game/handlers/ShareHandle.h"
#include "game/share/ShareTools.h"

namespace Fuzz {

namespace ShareTools = GameLogic::GameShare::ShareTools;
using GameLogic::GameManager;
using GameLogic::ShareHandle;

ShareTarget::ShareTarget() {
    Require(rig_.Open(rig_.player()), "the sample player signs in");
}

bool ShareTarget::Run(std::string_view input) {
    if (input.empty()) return false;
    std::string code(input.substr(1));
    // A snapshot passes through both steps, to hex and then to a code, and unpacked hex only
    // through the second. Any other first byte leaves the rest as a finished code.
    if (input[0] == Snapshot) code = ShareTools::ByteArrayToHexString(code);
    if (input[0] == Snapshot || input[0] == Unpacked) code = ShareTools::Encode(code);

    const auto player = ShareTools::Parse(code);
    if (!player || player->role_lv() == 0 || player->share_guid() == GameManager::session().role_guid())
        return false;
    Use(code);
    return true;
}

void ShareTarget::Use(const std::string& code) {
    const auto ask = [&](std::uint32_t type, std::int64_t guid = 0) {
        GameProtocol::CS_SHARE_REQ request;
        request.set_type(type);
        request.set_content(code);
        request.set_guid(guid);
        const auto response = rig_.Ask(request);
        Require(response && response->ret() == 0, "a code that parses can be fought and recorded");
    };
    auto& data = GameManager::session().gameData();
    // The server is not reopened between inputs, so imprints of earlier ones are cleared here. The
    // row read back below is then the one just recorded, and its guid is needed for the last
    // request.
    data.Clear<GameLogic::DB_Share>();
    Rig::Reseed();

    ask(ShareHandle::ChallengeCode);
    ask(ShareHandle::RecordCode);
    const auto stored = SqlManager::SelectOne<GameLogic::DB_Share>();
    Require(stored.has_value(), "a recorded imprint can be read from the store");
    ask(ShareHandle::ChallengeImprint, stored->guid);
}

std::vector<std::string> ShareTarget::Seeds() const {
    auto player = GameManager::session().GetPlayerShareData();
    // Run turns away a share_guid equal to the player's own role_guid, so the seeds carry the next
    // number.
    player.set_share_guid(player.share_guid() + 1);
    const auto bytes = player.SerializeAsString();
    return {char{Code} + ShareTools::Create(player), char{Unpacked} + ShareTools::ByteArrayToHexString(bytes),
            char{Snapshot} + bytes};
}

std::optional<std::string> ShareTarget::Mutate(std::string_view input, Dice& dice) const {
    GameLogic::GameShare::PlayerShareData player;
    // Inputs of the other layers give nothing, which leaves them to libFuzzer's changes on bytes.
    if (!input.starts_with(Snapshot) || !player.ParseFromString(std::string(input.substr(1))))
        return std::nullopt;
    MutateMessage(player, dice);
    return char{Snapshot} + player.SerializeAsString();
}

}  // namespace Fuzz
