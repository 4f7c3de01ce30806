// xianyun-bot: measures the pace of the game data, or writes a sample save. See docs/content.md.

#include <fmt/format.h>

#include <iostream>
#include <map>
#include <optional>

#include "engine/files/TempFolder.h"
#include "support/engine/LogCapture.h"
#include "support/game/bot/Player.h"
#include "support/game/bot/SampleSave.h"

namespace {

using namespace Bot;
using Without = Player::Without;

constexpr const char* Usage =
    "usage: xianyun-bot pace [SEED [LEVEL]]   plays a new role to LEVEL (90) and prints its pace\n"
    "       xianyun-bot openings [COUNT]      plays the first sitting with COUNT (100) seeds\n"
    "       xianyun-bot save DIR LEVEL        writes a sample save into the data folder DIR\n";

// A fixed date keeps runs with the same seed comparable, whatever day they are made on.
constexpr std::chrono::sys_seconds FirstMorning =
    std::chrono::sys_days(std::chrono::year(2025) / 6 / 15) + std::chrono::seconds(Player::Morning);

/// A new role in a temporary folder.
struct Run {
    // The members are built in the order of their declaration and destroyed in reverse. The game
    // needs the folder and the clock, and the player needs the game, so that order must stay.
    explicit Run(int seed) : game({.dataFolder = folder.Path(), .seed = seed}, clock) {}

    Engine::TempFolder folder;
    Engine::ManualClock clock{FirstMorning};
    GameLink game;
    Player player{game};
};

void PrintBattles(std::string_view label, const BattleLog& log) {
    // Without an ended streak the averages below would divide by zero. Realms left before any
    // streak ended therefore print no line, though their battles still count under "all".
    if (log.streakEnds.empty()) return;
    // Equal bounds count the battles of exactly 20 rounds.
    fmt::print("{:<22} {:>6} battles, median {} rounds, {:.2f}% reach 20; ", label, log.rounds.size(),
               Percentile(log.rounds, 50), PercentBetween(log.rounds, 20, 20));
    fmt::print("streaks end at {:.0f} on average, {:.0f}% in 40-160\n", Mean(log.streakEnds),
               PercentBetween(log.streakEnds, 40, 160));
}

void PrintPlayer(const PlayerView& view, const Pace& pace) {
    fmt::print("day {:>3}: level {}, {} stones, floor {}, alchemy {}, forging {}, {} pets fielded\n",
               pace.DayOf(view.Level()), view.Level(), view.role().ls(), view.role().max_tower_lv(),
               view.Level(LevelType::Alchemy), view.Level(LevelType::Forging),
               view.Plan().battle_units_size());
}

void PrintPace(int seed, int level) {
    constexpr int Streaks = 60;
    Run run(seed);
    auto& player = run.player;
    const auto& pace = player.pace();
    // The stops are 11, 21 and so on, the last cut down to the wanted level: for 90 they end with
    // 81 and 90, for 15 they are 11 and 15. The extra 10 in the condition lets that last shortened
    // step happen.
    for (int step = 11; step < level + 10; step += 10) {
        player.PlayToLevel(std::min(step, level));
        PrintPlayer(player.client().view(), pace);
    }
    fmt::print("longest level: {:.1f} days\n", pace.LongestLevelInDays());
    for (const auto& [realm, log] : pace.battlesByRealm) PrintBattles(fmt::format("realm {}", realm), log);
    PrintBattles("all", pace.AllBattles());

    // Two battle types times four outfits give eight lines, all fought by the same role at the
    // level it has reached.
    for (const auto& [type, typeName] :
         {std::pair(BattleType::Normal, "normal"), std::pair(BattleType::Simple, "simple")}) {
        for (const auto& [without, name] :
             {std::pair(Without::Nothing, "whole outfit"), std::pair(Without::Equipment, "no equipment"),
              std::pair(Without::GongFa, "no gong fa"), std::pair(Without::Pets, "no pets")}) {
            PrintBattles(fmt::format("{}, {}", typeName, name), player.TryStreaks(Streaks, type, without));
        }
    }
}

void PrintOpenings(int count) {
    int firstWins = 0;
    std::map<std::string, std::vector<int>> seconds;
    for (int seed = 1; seed <= count; ++seed) {
        // Each seed gets a role, folder and clock of its own, so no run affects the next.
        Run run(seed);
        // Whole sittings are played, so a slow seed may need more than one.
        run.player.PlayToLevel(2);
        const auto& pace = run.player.pace();
        firstWins += pace.wonFirstBattle;
        seconds["breakthrough"].push_back(static_cast<int>(pace.levelTimes.at(2)));
        // What a run never obtained has no entry, so these lists can be shorter than the number of
        // runs; the report prints both numbers, and the median covers only the runs that got
        // there.
        for (const auto& [what, time] : pace.firsts) seconds[what].push_back(static_cast<int>(time));
    }
    fmt::print("first battle won: {} of {}\n", firstWins, count);
    for (const auto& [what, times] : seconds) {
        fmt::print("first {}: {} of {}, median {} s, at most {} s\n", what, times.size(), count,
                   Percentile(times, 50), std::ranges::max(times));
    }
}

void WriteSave(const std::string& folder, int level) {
    // A folder that is missing or empty will do; one with anything in it is refused before a game
    // is started there.
    if (std::filesystem::exists(folder) && !std::filesystem::is_empty(folder))
        throw std::runtime_error(folder + " is not empty");
    // Starts from the real time, so the saved role was last seen ten minutes before the command
    // ran.
    Engine::ManualClock clock(std::chrono::system_clock::now());
    WriteSampleSave({.dataFolder = folder, .seed = 1}, clock, level);
}

/// Why the arguments do not fit the usage, or nothing if they do.
std::optional<std::string> Misfit(const std::vector<std::string>& args) {
    // How many arguments each command takes, its own name included: at least and at most.
    static const std::map<std::string, std::pair<std::size_t, std::size_t>> counts = {
        {"pace", {1, 3}}, {"openings", {1, 2}}, {"save", {3, 3}}};
    if (args.empty()) return "no command given";
    const auto count = counts.find(args[0]);
    if (count == counts.end()) return "unknown argument " + args[0];
    const auto [least, most] = count->second;
    // Names the first surplus argument: with "openings 5 7" that is 7, at index 2.
    if (args.size() > most) return "unknown argument " + args[most];
    // Only "save" can get here, as the other commands are content with their name alone.
    if (args.size() < least) return args[0] + " needs DIR and LEVEL";
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto number = [&](std::size_t index, int otherwise) {
        return index < args.size() ? std::stoi(args[index]) : otherwise;
    };
    const std::string command = args.empty() ? "" : args[0];

    // Handled before the check, which does not know it as a command.
    if (command == "--help") {
        std::cout << Usage;
        return 0;
    }
    if (const auto misfit = Misfit(args)) {
        std::cerr << *misfit << '\n' << Usage;
        return 2;
    }

    // Set up before any game starts, so that errors logged during the run are collected and can be
    // printed after the results.
    LogCapture log;
    if (command == "pace") {
        PrintPace(number(1, 1), number(2, 90));
    } else if (command == "openings") {
        PrintOpenings(number(1, 100));
    } else {
        WriteSave(args[1], std::stoi(args[2]));
    }
    const auto errors = log.TakeErrors();
    for (const auto& line : errors) std::cerr << line << '\n';
    // Logged errors make the run fail even if it got to the end. Exit code 2 is kept for wrong
    // usage, and exceptions, including a number that cannot be read, end with 1.
    return errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
