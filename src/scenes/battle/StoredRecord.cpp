/*
 * Looks up the asset path in the holder's view on each call and parses the text as JSON. A parsing
 * failure is logged with the path and the parser's status, and the partly filled message is
 * dropped.
 */
#include "scenes/battle/StoredRecord.h"

#include <fmt/format.h>
#include <google/protobuf/util/json_util.h>

#include "core/assets/AssetManager.h"
#include "engine/Log.h"

std::optional<GameProtocol::PB_BATTLE_RECORD> ReadStoredRecord(const Engine::Node& holder) {
    const auto path = holder->view().GetOr<std::string>("battleInfo");
    const auto asset = ZelvoGame::AssetManager::LoadAsset<Engine::TextAsset>(path);
    if (!asset) return {};

    GameProtocol::PB_BATTLE_RECORD record;
    const auto status = google::protobuf::util::JsonStringToMessage(asset->text, &record);
    if (status.ok()) return record;
    Engine::Log::Error(fmt::format("{} is no battle record: {}", path, status.ToString()));
    return {};
}
