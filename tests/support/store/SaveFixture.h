#pragma once

#include <cerrno>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "core/text/AesTools.h"
#include "core/time/TimeTool.h"
#include "engine/files/Files.h"
#include "engine/scene/Time.h"
#include "support/store/StoreFixture.h"

/// Fails one step of every write of the save, by default as a full disk does.
struct FullDisk : Engine::Files::Interceptor {
    explicit FullDisk(Engine::Files::Step step) : failing(step) {}

    int Before(Engine::Files::Step step, const std::filesystem::path& path) override {
        if (path.filename() != "PlayerData.bytes") return 0;
        if (step == Engine::Files::Step::Create) {
            ++attempts;
            times.push_back(Engine::Time::Now());
        }
        return step == failing ? error : 0;
    }

    Engine::Files::Step failing;
    int error = ENOSPC;
    int attempts = 0;
    /// When each attempt began, in game seconds.
    std::vector<double> times;
};

/// Counts the writes of the save that begin, and lets every step run.
struct CountedWrites : Engine::Files::Interceptor {
    int Before(Engine::Files::Step step, const std::filesystem::path& path) override {
        if (path.filename() == "PlayerData.bytes" && step == Engine::Files::Step::Create) ++writes;
        return 0;
    }

    int writes = 0;
};

/// A store in a temporary data folder, with the save's files at hand.
class SaveFixture : public StoreFixture {
protected:
    std::filesystem::path SaveFile(const std::string& suffix = "") const {
        return environment.dataFolder / ("PlayerData.bytes" + suffix);
    }

    /// Removes every file of the save's, with whatever earlier writes and recoveries left beside it.
    void RemoveSaveFiles() const {
        for (const auto& entry : std::filesystem::directory_iterator(environment.dataFolder))
            if (entry.path().filename().string().starts_with("PlayerData")) std::filesystem::remove(entry);
    }

    void RestartWith(std::string_view saveBytes) {
        StopServices();
        Engine::Files::Replace(SaveFile(), saveBytes);
        StartServices();
    }

    static std::string Golden(const std::string& extension) {
        return Engine::Files::Read(TestData("store/PlayerData." + extension)).value();
    }

    static void AddItem() { SqlManager::Insert(GameLogic::DB_Item(std::int64_t{1}, 2, 3)); }

    /// An account and its role, without which a save that holds anything is damaged.
    static void AddPlayer() {
        GameLogic::DB_User user;
        SqlManager::Insert(user);
        GameLogic::DB_Role role;
        role.user_guid = user.guid;
        role.name = "林远";
        SqlManager::Insert(role);
    }

    static std::size_t ItemsOnDisk() {
        bool isExist = false;
        return JsonSql::GetJsonSql(SqlManager::Test_GetJson(), {}, isExist)
            ->Select<GameLogic::DB_Item>()
            .size();
    }

    /// The position of a kind among the recoveries, to compare kinds in tables.
    template <class Kind>
    static std::size_t KindIndex() {
        return Recovery(std::in_place_type<Kind>).index();
    }

    /// Whether the player's choice about a lone spare came out so.
    template <class Outcome>
    static bool IsOutcome(const SqlManager::Choice& choice) {
        return std::holds_alternative<Outcome>(choice.outcome);
    }

    /// The position of an outcome among those of a choice, to compare outcomes in tables.
    template <class Outcome>
    static std::size_t OutcomeIndex() {
        return decltype(SqlManager::Choice::outcome)(std::in_place_type<Outcome>).index();
    }

    /// The name that a copy kept or set aside at the clock's time carries: "PlayerData.bytes.kept-" and this.
    static std::string Stamp() { return SaveRecovery::NameStamp(TimeTool::GetCurTime()); }

    /// Where the damaged save lies that a recovery names, or nothing if it names none.
    static std::filesystem::path DamagedOf(const Recovery& recovery) {
        return std::visit(
            [](const auto& kind) -> std::filesystem::path {
                if constexpr (requires { kind.damaged.value_or(std::filesystem::path()); }) {
                    return kind.damaged.value_or(std::filesystem::path());
                } else if constexpr (requires { kind.damaged; }) {
                    return kind.damaged;
                } else {
                    return {};
                }
            },
            recovery);
    }
};
