/*
 * Fills the manager with its tables and word list, and answers the lookups that the other config
 * code builds on. Init reads the tables, then runs the load steps of their rows, then reads the
 * forbidden words. Typed lookups in the header reach a table through TableAt and a row through
 * FindLogged or FindOrThrow, so nothing can be looked up before Init. All file access goes through
 * the one reader that the constructor was given.
 */
#include "config/ConfigManager.h"

#include <fmt/format.h>

#include <stdexcept>
#include <unordered_set>

#include "config/names/ClanNameHelper.h"
#include "config/names/GetNameHelper.h"
#include "core/assets/AssetManager.h"
#include "core/random/SeededRandom.h"
#include "core/text/AesTools.h"
#include "core/text/StringExtend.h"
#include "core/text/Utf8.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {

std::string ReadGameAsset(const std::string& path) {
    const auto asset = ZelvoGame::AssetManager::LoadAsset<Engine::TextAsset>(path);
    if (!asset) throw std::runtime_error("The game data lacks " + path);
    return asset->text;
}

/// Follows the run's seed if it has one.
unsigned NameSeed() {
    const auto seed = Engine::Runtime::Exists() ? Engine::Runtime::environment().seed : std::nullopt;
    return static_cast<unsigned>(seed ? *seed : ZelvoEngine::SeededRandom::UnpredictableSeed());
}

std::string MissingRow(const ConfigTable& table, int id) {
    return fmt::format("{}中不存在Id为{}的数据", table.RowClass(), id);
}

}  // namespace

// Kept out of the header, which only declares it. With a run seed of 7 the people draw from 7 and
// the clans from 8, so the two do not follow the same sequence.
struct ConfigManager::NameGenerators {
    GetNameHelper people{NameSeed()};
    ClanNameHelper clans{NameSeed() + 1};
};

ConfigManager::ConfigManager(AssetReader readAsset)
    : readAsset_(readAsset ? std::move(readAsset) : ReadGameAsset),
      nameGenerators_(std::make_unique<NameGenerators>()) {}

// Defined here because the unique_ptr can only delete NameGenerators where that type is complete.
ConfigManager::~ConfigManager() = default;

void ConfigManager::Init() {
    auto& self = Current();
    // Every table is in place before the first load step runs, so a step may look up rows of any
    // other table.
    TableList::ForEach([&]<class T>(std::type_identity<T>) { self.ReadTable<T>(); });
    self.RunLoadSteps();
    LoadSensitiveWords();
}

template <class T>
void ConfigManager::ReadTable() {
    ConfigTable::Rows rows;
    ConfigHelper::ReadConfig<T>(readAsset_("Config/" + TableName<T>()), rows);
    owned_.push_back(std::make_unique<ConfigTable>(Engine::TypeName<T>(), std::move(rows)));
    // The slot points at the table on the heap, so it stays valid when owned_ grows.
    tables_[TableList::IndexOf<T>()] = owned_.back().get();
}

void ConfigManager::RunLoadSteps() {
    for (const auto* table : tables_) {
        // Each row has a guard of its own, so one bad row does not keep the rest from loading.
        // Rows that a later duplicate replaced are not run.
        for (auto* row : table->FiledRows()) Engine::Log::Guard([row] { row->OnLoad(); });
    }
}

void ConfigManager::CheckContent() {
    for (const auto* table : Current().tables_) {
        // Before Init the slots are null and there is nothing to check.
        if (!table) return;
        for (const auto* row : table->FiledRows()) {
            try {
                row->CheckContent();
            } catch (const std::exception& error) {
                Engine::Log::Error(fmt::format("{}配置出错 Id:{}", table->RowClass(), row->Id));
                Engine::Log::Error(error.what());
            }
        }
    }
}

const ConfigTable& ConfigManager::TableAt(std::size_t index, const std::type_info& rowClass) {
    const auto& tables = Current().tables_;
    if (index >= tables.size() || !tables[index]) {
        throw std::out_of_range("No table of " + Engine::TypeName(rowClass) + " is loaded");
    }
    return *tables[index];
}

BaseConfig* ConfigManager::FindLogged(const ConfigTable& table, int id) {
    // A row with a repeated id is still returned, and the error is logged again at each such
    // lookup. A miss is only logged as information, since GetConfig allows it.
    auto* row = table.Find(id);
    if (!row) {
        Engine::Log::Info(MissingRow(table, id));
    } else if (row->IsDuplicateId()) {
        Engine::Log::Error("该配置的Id可能重复:" + table.RowClass());
    }
    return row;
}

BaseConfig& ConfigManager::FindOrThrow(const ConfigTable& table, int id) {
    auto* row = FindLogged(table, id);
    if (!row) throw std::out_of_range(MissingRow(table, id));
    return *row;
}

std::optional<MapConfig> ConfigManager::GetMapConfig(const std::string& fileName) {
    return ConfigHelper::ReadConfig<MapConfig>(Current().readAsset_("Map/" + fileName));
}

void ConfigManager::LoadSensitiveWords() {
    auto& self = Current();
    // Emptied first, so that loading again replaces the list instead of adding to it.
    self.sensitiveWords_.clear();

    const auto text = AesTools::DecryptString(self.readAsset_("Common/SensitiveWords.bytes"));
    std::unordered_set<std::string> seen;
    for (const auto& line : StringExtend::Split(text, '\n')) {
        std::string word(Utf8::Trim(line));
        // An empty word has to go, because find reports it in every text and CheckSensitiveWords
        // would then reject everything. The set takes a copy of the word before it is moved into
        // the list.
        if (!word.empty() && seen.insert(word).second) self.sensitiveWords_.push_back(std::move(word));
    }
}

std::optional<std::string> ConfigManager::CheckSensitiveWords(std::string_view text) {
    // The order of the list decides, not the place in the text: with the words "ab" and "c", the
    // text "cab" gives "ab". Case counts, and a word also matches inside a longer one.
    for (const auto& word : Current().sensitiveWords_) {
        if (text.find(word) != std::string_view::npos) return word;
    }
    return std::nullopt;
}
