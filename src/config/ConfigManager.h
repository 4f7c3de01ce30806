#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "config/ConfigTable.h"
#include "config/GameConst.h"
#include "config/MapConfig.h"
#include "config/TableList.h"
#include "config/TowerUnitInfo.h"
#include "engine/Service.h"

/// The key of a row, from a signed or unsigned number or an enumerator.
struct ConfigId {
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr ConfigId(T id) : value(static_cast<int>(id)) {}

    int value;
};

/// The game-data tables, and the names and formulas that come from them. Rows never change after `Init` and
/// live as long as the manager. Whatever needs a row that is missing throws.
class ConfigManager : public Engine::Service<ConfigManager> {
public:
    /// Gives the bytes of an asset such as "Config/ItemInfo", or throws.
    using AssetReader = std::function<std::string(const std::string& path)>;

    struct LevelRange {
        int minLv;
        int maxLv;
    };
    struct MonsterPick {
        const MonsterInfoConfig* monster;
        GameQualityType quality;
    };

    // The kinds of the Const table.
    static constexpr std::string_view ItemType = "道具类型";
    static constexpr std::string_view ItemQuality = "道具品质";
    static constexpr std::string_view MonsterType = "妖兽类型";
    static constexpr std::string_view MonsterQuality = "妖兽品阶";
    static constexpr std::string_view EquipType = "法宝类型";

    /// Starts empty. It reads from the game's assets unless it is given another source.
    explicit ConfigManager(AssetReader readAsset = {});
    ~ConfigManager();

    /// Reads every table and the word list. Bad data is logged and survived; a missing asset throws.
    static void Init();
    /// Runs every row's content check and logs what it finds.
    static void CheckContent();

    // Rows

    /// Null for a missing row, which is logged.
    template <class T>
    static const T* GetConfig(ConfigId id) {
        return static_cast<const T*>(FindLogged(TableOf<T>(), id.value));
    }
    /// Null for a missing row, silently.
    template <class T>
    static const T* TryGetConfig(ConfigId id) {
        return static_cast<const T*>(TableOf<T>().Find(id.value));
    }
    /// Logs a missing row and throws.
    template <class T>
    static const T& Require(ConfigId id) {
        return static_cast<const T&>(FindOrThrow(TableOf<T>(), id.value));
    }
    /// One row for each id, in the order of the file.
    template <class T>
    static std::vector<const T*> GetConfigs() {
        const auto& filed = TableOf<T>().FiledRows();
        std::vector<const T*> rows;
        rows.reserve(filed.size());
        for (const auto* row : filed) rows.push_back(static_cast<const T*>(row));
        return rows;
    }

    // Names

    /// The first such row of the Const table, or null. Only the second form logs a miss.
    static const ConstConfig* GetConstConfig(std::string_view key);
    static const ConstConfig* GetConstConfigByTypeAndValue(std::string_view type, std::string_view value);
    /// The name of a number of one of the kinds above.
    static std::string GetConstName(std::string_view type, std::int64_t number);
    static std::string GetExpName(std::uint32_t expId);
    static std::string GetMoneyName(std::uint32_t moneyId);
    static std::string GetEquipTypeName(std::uint32_t type);
    static std::string GetQualityName(ConfigId quality);
    static std::string GetMonsterTypeName(int type);
    static std::string GetMonsterQualityName(ConfigId quality);
    static std::string GetMonsterQualityColor(ConfigId quality);
    static std::string GetAlchemyLevelName(int lv);
    static std::string GetLevelName(int level);
    static std::string GetLevelStateName(int state);
    static std::string GetAttrName(BattleAttrType type);
    static std::string GetAttrNames(const std::vector<BattleAttrType>& types, std::string_view separator);

    // Levels, realms and attributes

    static constexpr int LevelsPerState = 10;

    static int Level2State(int level);
    static LevelRange State2Level(int state);
    /// The realm that the level's row names.
    static int GetLevelState(int level);
    static int GetGongFaValue(BattleAttrType type);
    static int GetEquipValue(BattleAttrType type);
    static int GetCultivationValue(BattleAttrType type);
    static int GetBattleAttrNumber(int lv, BattleAttrType type);
    /// The number at the realm's top level.
    static int GetBattleAttrNumberByState(int state, BattleAttrType type);
    /// The most forge power that one forging may hold.
    static int GetForgeValue(int state, int forgeLv);
    static std::uint32_t GetEquipAttrValue(std::uint32_t attrType, std::uint32_t quality,
                                           std::uint32_t state);
    /// What a full outfit of gong fa and equipment of a quality is worth; monsters and pets get it instead.
    static int GetStateAndQualityExtraAttrValue(int state, ConfigId quality);
    /// All the experience that has brought a pet to level `lv`.
    static int GetExp(std::uint32_t lv);

    // Recipes, monsters and places

    static std::vector<const AlchemyFormulaConfig*> GetAlchemyFormulaConfigs(int lv);
    /// Null, with an error in the log, if there is no such drop list.
    static const std::vector<BaseConfig::ProbabilityRangeReward>* GetMonsterReward(
        const MonsterInfoConfig& monster, int lv, GameQualityType quality);
    /// Null, with an error in the log, if no monster of the type occurs in the realm.
    static const MonsterInfoConfig* GetRandomMonsterByTypeAndState(int type, int state);
    static MonsterPick GetRandomMonsterBySeed(ZelvoEngine::SeededRandom& random);
    /// Reads the layout anew; nothing if its text cannot be parsed.
    static std::optional<MapConfig> GetMapConfig(const std::string& fileName);
    static const MapNodeInfoConfig* GetMapNodeInfoConfig(std::string_view nodeName);
    static TowerUnitInfo GetTowerUnitInfo(int randomSeed, std::uint32_t towerLv);

    // Forbidden words

    static void LoadSensitiveWords();
    /// The first forbidden word that `text` contains.
    static std::optional<std::string> CheckSensitiveWords(std::string_view text);

private:
    friend class SkillConfig;  // Its load step completes the rows of its levels.
    struct NameGenerators;

    template <class T>
    static const ConfigTable& TableOf() {
        return TableAt(TableList::IndexOf<T>(), typeid(T));
    }

    /// Every row of the file, repeated ids included.
    template <class T>
    static auto ParsedRows() {
        return TableOf<T>().ParsedRows() |
               std::views::transform([](const auto& row) { return static_cast<const T*>(row.get()); });
    }

    /// The first row of the file that `matches`, or null.
    template <class T, class Predicate>
    static const T* FirstParsed(Predicate matches) {
        for (const T* row : ParsedRows<T>()) {
            if (matches(*row)) return row;
        }
        return nullptr;
    }

    static const ConfigTable& TableAt(std::size_t index, const std::type_info& rowClass);
    static BaseConfig* FindLogged(const ConfigTable& table, int id);
    static BaseConfig& FindOrThrow(const ConfigTable& table, int id);

    template <class T>
    void ReadTable();
    void RunLoadSteps();

    AssetReader readAsset_;
    /// Also holds the tables of an earlier `Init`, whose rows somebody may still be using.
    std::vector<std::unique_ptr<ConfigTable>> owned_;
    std::array<const ConfigTable*, TableList::Count> tables_{};
    std::vector<std::string> sensitiveWords_;
    std::unique_ptr<NameGenerators> nameGenerators_;
};
