/*
 * Plays the whole game at random and fails on the first logged error, unanswered request or screen
 * that cannot be left. Step throws the dice for one action, and nearly all actions end in Proceed,
 * which runs a frame and turns faults into exceptions. The test body catches these and prints the
 * seed with the last steps. The play ends after a set number of taps, and then the hub must still
 * be reachable with its battles running.
 */
#include <fmt/ranges.h>

#include <deque>
#include <set>

#include "core/random/SeededRandom.h"
#include "engine/devices/Application.h"
#include "engine/scene/Time.h"
#include "game/share/ShareTools.h"
#include "support/platform/Target.h"
#include "ui/soak/RankedServer.h"
#include "ui/soak/SoakFixture.h"

namespace {

// Covers the edges of number and text input: empty, blank, negative, fractional, the largest
// 32-bit integer and a number beyond it, format placeholders, an emoji and unclosed markup.
constexpr std::array Typings = {"",
                                "0",
                                "1",
                                "2",
                                "7",
                                "99",
                                "-1",
                                "2147483647",
                                "99999999999",
                                "1.5",
                                " ",
                                "林远",
                                "沈听雨",
                                "{0}%s",
                                "🙂",
                                "<color=#FF0000FF>云</color><b>"};
constexpr std::array JumpSeconds = {1, 59, 600, 3600, 8 * 3600, 86'400, 30 * 86'400, 400 * 86'400};

/// What closes a page, the surest first.
constexpr std::array Exits = {"/btnClose", "/btnCancel", "/mask"};

/// Low for what leaves a page or does nothing, so that the play gets deep.
double AppealOf(const Target& target) {
    const bool isExit = std::ranges::any_of(Exits, [&](auto name) { return target.path().ends_with(name); });
    // The backdrop is tested first, so one whose path ends in /mask gets 0.05 and not the 0.2 of
    // an exit.
    return target.kind() == Target::Kind::Backdrop ? 0.05 : isExit ? 0.2 : 1;
}

/// A player who taps without thinking, and now and then has to find the hub again.
class RandomPlay : public SoakFixture {
protected:
    /// One thing that a player or a clock can do.
    void Step() {
        // Of 1000 draws, 1 restarts, 7 look for the hub, 20 move the clock and 50 let up to four
        // seconds pass. The other 922 use something on the screen, but during a battle 522 of them
        // wait ten seconds instead, which leaves 400.
        const int draw = dice_.Next(1000);
        if (draw < 1) return RestartGame();
        if (draw < 8) return FindTheHub();
        if (draw < 28) return JumpClock();
        if (draw < 78) return Pass(dice_.NextDouble() * 4);
        // A replay has little to tap, and would otherwise take most of the taps.
        if (draw < 600 && Pages().back() == "BattlePage") return Pass(10);
        UseSomething();
    }

    /// By the buttons that close things, and by sitting out what has none. Its battles must still be running.
    void FindTheHub() {
        Note("find the hub");
        for (int tries = 0; !IsOnTheHub(); ++tries) {
            // Patience counts tries here, and a try is either a tap on an exit or a wait of one
            // second. A battle is sat out by such waits, so the limit must exceed its length.
            if (tries == Patience) throw std::runtime_error("This screen cannot be left");
            if (!TakeAnExit()) Pass(1);
        }
        if (Engine::Time::TimeScale() != 1) throw std::runtime_error("The hub runs at the wrong speed");
        // Being on the hub is not enough: the battle count has to move on before the time runs
        // out.
        for (int seconds = 0, battles = watch->battleCount(); watch->battleCount() == battles; ++seconds) {
            if (seconds == Patience) throw std::runtime_error("The hub's battles have stopped");
            Pass(1);
        }
        ++homecomings;
    }

    std::string Story() const {
        return fmt::format("seed {}, tap {}, on {}, after:\n{}", seed_, taps, Pages(),
                           fmt::join(lastSteps_, "\n"));
    }

    void StopServices() override {
        // The server goes first, since its peer is connected to the session that the base class is
        // about to shut down.
        server_.reset();
        SoakFixture::StopServices();
    }

    int taps = 0;
    int homecomings = 0;
    std::set<std::string> reached;

private:
    /// Seconds, which the longest battle must fit in.
    static constexpr int Patience = 1800;
    static constexpr std::size_t StepsRemembered = 20;

    template <class List>
    const auto& Any(const List& list) {
        return list[dice_.Next(static_cast<int>(list.size()))];
    }

    void Note(std::string step) {
        // Steps are noted before they are carried out, so the one that throws is the last in the
        // story.
        lastSteps_.push_back(std::move(step));
        if (lastSteps_.size() > StepsRemembered) lastSteps_.pop_front();
    }

    /// Runs a frame and looks for faults.
    void Proceed(float seconds = FrameTime) {
        RunFrame(seconds);
        // The server's messages are handled before the faults are taken, so that errors they cause
        // count for this step.
        if (server_) server_->Settle();
        if (const auto faults = watch->TakeFaults(); !faults.empty())
            throw std::runtime_error(fmt::format("{}", fmt::join(faults, "\n")));
        for (auto& page : Pages()) reached.insert(std::move(page));
        if (Engine::Application::IsQuitting()) BeginAnew();
    }

    /// In long frames, as on a slow machine.
    void Pass(double seconds) {
        constexpr float LongFrame = 0.25f;
        // Rounds up to whole frames: 10 seconds take 40 of them, 0.3 seconds take two.
        for (; seconds > 0; seconds -= LongFrame) Proceed(LongFrame);
    }

    std::vector<Target> Look() {
        robot().Draw();
        return Target::On(stage());
    }

    /// Favours what has been used least, so that the far corners get their turn.
    const Target& Choose(const std::vector<Target>& targets) {
        // Holds running totals of the weights, so that a single draw can pick a target in
        // proportion to its weight. The list must not be empty, because the total is read from the
        // last entry.
        std::vector<double> sums;
        for (const auto& target : targets) {
            const auto& path = target.path();
            const auto twins = static_cast<double>(std::ranges::count(targets, path, &Target::path));
            // Targets that share a path also share its appeal. Two unused buttons with one path
            // weigh 1/sqrt(2), about 0.71 each, and after two uses 1/sqrt(4), or 0.5. A target
            // counts itself among its twins, so the divisor is at least 1.
            const double weight = AppealOf(target) / std::sqrt(twins + uses_[path]);
            sums.push_back(weight + (sums.empty() ? 0 : sums.back()));
        }
        // Picks the first total above the drawn point. With weights 1 and 0.2 the totals are 1 and
        // 1.2, so a point at 1.1 falls to the second target. The result refers into the caller's
        // list, which must outlive it.
        const auto& chosen =
            targets.at(std::ranges::upper_bound(sums, dice_.NextDouble() * sums.back()) - sums.begin());
        ++uses_[chosen.path()];
        return chosen;
    }

    void UseSomething() {
        const auto targets = Look();
        if (targets.empty()) return Pass(1);

        const auto& target = Choose(targets);
        switch (target.kind()) {
            case Target::Kind::Button:
            case Target::Kind::Backdrop: Click(target, Inside(), Inside()); break;
            case Target::Kind::Field: Fill(target.path()); break;
            case Target::Kind::List: target.Scroll(dice_.NextDouble()); break;
        }
        Proceed();
    }

    // Keeps a tap between 10 and 90 percent of the target's extent, away from its edges.
    double Inside() { return 0.1 + 0.8 * dice_.NextDouble(); }

    void Click(const Target& target, double across = 0.5, double down = 0.5) {
        Note("tap " + target.path());
        target.Click(across, down);
        // Only taps bring the test nearer to its end; typing, scrolling and waiting do not.
        ++taps;
    }

    void Fill(const std::string& path) {
        // On this page two of three attempts enter a well-formed code, as random text would hardly
        // ever get past the decoding.
        const bool wantsCode = Pages().back() == "CommonInputPage" && dice_.Next(3) > 0;
        const std::string text = wantsCode ? StrangersCode() : Any(Typings);
        Note(fmt::format("type {} {:.40}", path, text));
        robot().Type(path, text);
    }

    // Takes the player's own share data and replaces the guid, so the code is well formed but
    // carries another identity.
    std::string StrangersCode() {
        auto stranger = GameLogic::GameManager::session().GetPlayerShareData();
        stranger.set_share_guid(dice_.Next(1, 20));
        return GameLogic::GameShare::ShareTools::Create(stranger);
    }

    void JumpClock() {
        const int size = Any(JumpSeconds);
        // Two jumps in five go backwards, so 3600 can also become an hour into the past.
        const int seconds = dice_.Next(5) < 2 ? -size : size;
        Note(fmt::format("jump {}", seconds));
        clock.Advance(std::chrono::seconds(seconds));
        Proceed();
    }

    /// Every other time with a server, since the ranked pages need one.
    void RestartGame() {
        Note("restart");
        // Gives the restarted game another seed. The dice keep running from their own, and the
        // story still names the seed that the whole play began with.
        ++*environment.seed;
        Restart();
        // The first, third and every further odd restart gets a server. It is created only after
        // Restart, because its constructor needs the login page.
        if (++restarts_ % 2 == 1) server_.emplace();
        Proceed();
    }

    /// After the player has deleted the account.
    void BeginAnew() {
        Note("begin anew");
        // The order matters: the folder may be emptied only when no game uses it, and a save must
        // be written before the new game starts and reads it.
        StopServices();
        std::filesystem::remove_all(environment.dataFolder);
        WriteSave();
        StartServices();
    }

    bool IsOnTheHub() {
        const auto isHubButton = [](const Target& target) {
            return target.path().ends_with("bottom/btnBag");
        };
        // The page name alone does not prove that the hub can be used; its bag button must be
        // among the targets as well. The screen is drawn only if the name fits.
        return Pages() == std::vector<std::string>{"MainPage2"} && std::ranges::any_of(Look(), isHubButton);
    }

    bool TakeAnExit() {
        // Declines to leave a battle, which makes FindTheHub wait until it is over.
        if (Pages().back() == "BattlePage") return false;
        const auto targets = Look();
        const auto take = [&](const char* name) {
            const auto exit =
                std::ranges::find_if(targets, [&](const auto& t) { return t.path().ends_with(name); });
            if (exit == targets.end()) return false;
            Click(*exit);
            Proceed();
            return true;
        };
        if (Pages().back() == "CreatePage") {
            // A new character needs a name before it can be confirmed.
            Type("CreatePage/content/inputName", "林远");
            return take("/btnConfirm");
        }
        // Login comes first because it leads on to the game, then the usual exits in their order,
        // and the dropdown is the last resort.
        return take("/btnLogin") || std::ranges::any_of(Exits, take) || take("/dropdown");
    }

    const int seed_ = static_cast<int>(*environment.seed);
    // Initialised from seed_, so it must stay declared after it.
    ZelvoEngine::SeededRandom dice_{seed_};
    std::optional<RankedServer> server_;
    std::map<std::string, int> uses_;
    std::deque<std::string> lastSteps_;
    int restarts_ = 0;
};

TEST_P(RandomPlay, NothingBreaksAndEveryScreenCanBeLeft) {
    try {
        while (taps < NumberFrom("XIANYUN_TAPS", 600)) Step();
        FindTheHub();
    } catch (const std::exception& fault) {
        FAIL() << fault.what() << "\n" << Story();
    }
    fmt::print("{} taps, {} returns to the hub, {} pages: {}\n", taps, homecomings, reached.size(),
               fmt::join(reached, " "));
    EXPECT_GE(reached.size(), 20) << "the play got stuck";
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Values(Save::New, Save::LateGame), SoakFixture::SaveName);

}  // namespace
