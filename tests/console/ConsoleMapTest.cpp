#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <sstream>

#include "scenes/console/Guest.h"
#include "scenes/console/Input.h"
#include "scenes/console/NodeText.h"
#include "scenes/console/PlayerControler.h"
#include "support/core/FakeTemplate.h"
#include "support/store/StoreFixture.h"
#include "world/ecs/ComponentGroup.h"
#include "world/map/MapManager.h"

using namespace testing;
using namespace ZelvoEngine::Example::Map;
using ZelvoEngine::Vector2Int;

namespace {

/// The real program, reading from `input` and writing to `output`.
class Program {
public:
    Program(int input, int output) {
        const auto path = Engine::Environment::ProgramFolder() / "xianyun-console-map";
        process_ = fork();
        if (process_ != 0) return;
        dup2(input, STDIN_FILENO);
        dup2(output, STDOUT_FILENO);
        closefrom(STDERR_FILENO + 1);
        execl(path.c_str(), path.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }

    ~Program() {
        if (process_ <= 0) return;
        Signal(SIGKILL);
        Wait();
    }

    void Signal(int number) const { kill(process_, number); }

    /// 0 for a clean end.
    int Wait() {
        int status = -1;
        if (process_ > 0) waitpid(std::exchange(process_, 0), &status, 0);
        return status;
    }

private:
    pid_t process_;
};

void Write(int file, std::string_view bytes) {
    ASSERT_EQ(write(file, bytes.data(), bytes.size()), std::ssize(bytes));
}

/// Reads up to the end of `text`, or everything if it never comes.
std::string ReadUntil(int file, std::string_view text) {
    constexpr int PatienceMilliseconds = 30'000;
    std::string seen;
    pollfd request{.fd = file, .events = POLLIN};
    for (char byte; !seen.ends_with(text) && poll(&request, 1, PatienceMilliseconds) > 0; seen += byte) {
        if (read(file, &byte, 1) != 1) break;
    }
    return seen;
}

int CountMonsters(const std::string& screen) {
    int count = 0;
    for (auto at = screen.find("Monster-"); at != std::string::npos; at = screen.find("Monster-", at + 1))
        ++count;
    return count;
}

/// The demo on a terminal of its own, with the shipped maps beside it to plan a walk.
class ConsoleProgram : public StoreFixture {
protected:
    ConsoleProgram() {
        usesShippedTables = true;
        EXPECT_EQ(openpty(&keyboard, &terminal, nullptr, nullptr, nullptr), 0);
    }
    ~ConsoleProgram() override {
        close(keyboard);
        close(terminal);
    }

    std::vector<Vector2Int> PathToMonsters() {
        Start<MapManager>();
        MapManager::Start();
        const auto& map = MapManager::GetMap(1);
        const auto monsters =
            ZelvoEngine::EntityExtend::GetComponents<MonsterComponent>(map.manager().GetAllGameEntities());
        return map.FindPath({}, monsters.at(0)->entity().Require<PositionComponent>().value).value();
    }

    static std::string ArrowFor(Vector2Int step) {
        return std::string("\x1b[") + (step.y > 0 ? 'A' : step.y < 0 ? 'B' : step.x > 0 ? 'C' : 'D');
    }

    std::string NextScreen() const { return ReadUntil(keyboard, "进行移动"); }

    bool IsInLineMode() const {
        termios mode{};
        tcgetattr(terminal, &mode);
        return (mode.c_lflag & ICANON) && (mode.c_lflag & ECHO);
    }

    int keyboard = -1;  // also shows the screen
    int terminal = -1;
};

TEST_F(ConsoleProgram, WalksToAMonsterKillsItAndRestoresTheTerminal) {
    const auto path = PathToMonsters();
    Program program(terminal, terminal);
    auto screen = NextScreen();
    ASSERT_THAT(screen, AllOf(HasSubstr("找到玩家:Player"), HasSubstr("当前位置:(0, 0)")));
    EXPECT_FALSE(IsInLineMode());

    for (std::size_t i = 1; i < path.size(); ++i) {
        Write(keyboard, ArrowFor(path[i] - path[i - 1]));
        screen = NextScreen();
        ASSERT_THAT(screen, HasSubstr("当前位置:" + path[i].ToString()));
    }
    Write(keyboard, "q");
    EXPECT_EQ(CountMonsters(NextScreen()), CountMonsters(screen) - 1);
    Write(keyboard, "x");
    EXPECT_THAT(ReadUntil(keyboard, "TODO:X"), AllOf(EndsWith("TODO:X"), Not(HasSubstr("当前位置"))));

    Write(keyboard, "\x04");
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_TRUE(IsInLineMode());
}

TEST_F(ConsoleProgram, AnInterruptRestoresTheTerminalToo) {
    Program program(terminal, terminal);
    ASSERT_THAT(NextScreen(), HasSubstr("当前位置"));

    program.Signal(SIGINT);
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_TRUE(IsInLineMode());
}

TEST_F(ConsoleProgram, PlaysEveryKeyOfAScriptAndEndsWithIt) {
    const auto path = PathToMonsters();
    std::string keys;
    for (std::size_t i = 1; i < path.size(); ++i) keys += ArrowFor(path[i] - path[i - 1]);
    const int script = open(folder.Write("keys", keys).c_str(), O_RDONLY);

    Program program(script, terminal);
    close(script);
    const auto arrival = "当前位置:" + path.back().ToString();
    EXPECT_THAT(ReadUntil(keyboard, arrival), EndsWith(arrival));
    EXPECT_EQ(program.Wait(), 0);
}

/// The program's exit status and all that it writes, run without a terminal.
std::pair<int, std::string> RunWithoutTerminal(const std::string& argument) {
    const auto path = Engine::Environment::ProgramFolder() / "xianyun-console-map";
    const auto command = "'" + path.string() + "' " + argument + " </dev/null 2>&1";
    auto* const pipe = popen(command.c_str(), "r");
    std::string output;
    for (int byte; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    return {pclose(pipe), output};
}

TEST(ConsoleMapCommandLine, PrintsItsUsageOnAskingAndRefusesAnUnknownArgument) {
    for (const auto* const help : {"--help", "-h"}) {
        SCOPED_TRACE(help);
        const auto [status, output] = RunWithoutTerminal(help);
        EXPECT_EQ(status, 0);
        EXPECT_THAT(output, AllOf(StartsWith("Usage: xianyun-console-map\n"), HasSubstr("Ctrl+D"),
                                  Not(HasSubstr("当前位置"))));
    }
    const auto [status, output] = RunWithoutTerminal("--dance");
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(output, "xianyun-console-map: unknown argument --dance (try --help)\n");
}

using ConsolePieces = StoreFixture;

TEST_F(ConsolePieces, TheControllerWaitsForAPlayerAndThenCanRunARoutineOnIt) {
    Start<ZelvoEngine::Input>();
    auto& guest = Start<Guest>();
    Start<MapManager>();
    MapManager::Start();
    std::ostringstream out;
    PlayerControler controller(out);
    controller.Update();
    EXPECT_EQ(out.str(), "");

    MapManager::Init(guest.user());
    MapManager::CreatePlayer(Player(guest));
    controller.Update();
    controller.StartCoroutine();
    for (int frame = 0; frame < 4 && out.str().find("协程结束") == std::string::npos; ++frame) {
        MapManager::Update();
        clock.Advance(std::chrono::seconds(1));
    }
    EXPECT_THAT(out.str(), MatchesRegex("找到玩家:.*\n开始协程:0\n协程结束:[12]\n"));
}

TEST_F(ConsolePieces, ANodeLabelNamesItsObjectAndShowsItsKindAsAColour) {
    const auto object = Engine::GameObject::Instantiate(FakeTemplate({.name = "label"}));
    const auto label = object->AddComponent<MapMaker::NodeText>();
    const auto shownColor = [&] { return object->view().GetOr<Engine::Color>("color").ToHex(); };
    label->SetText("镜湖");
    label->type = MapMaker::NodeType::湖泊;
    RunFrame();
    EXPECT_EQ(object->Name(), "镜湖");
    EXPECT_EQ(shownColor(), "4857F8FF");

    label->type = MapMaker::NodeType{9};
    RunFrame();
    EXPECT_EQ(shownColor(), "FFFFFFFF");
}

}  // namespace
