#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/devices/Clock.h"
#include "engine/devices/Environment.h"

/// What a driver program is told on its command line.
struct DriverOptions {
    static constexpr std::string_view Usage = "--data-dir DIR [--assets DIR] [--seed N] [--now UNIX_SECONDS]";

    /// `arguments` are without the program's name. Throws for any that do not fit `Usage`, naming it.
    static DriverOptions Parse(std::span<char* const> arguments);

    Engine::Environment environment;
    Engine::Clock::TimePoint now = std::chrono::system_clock::now();
    /// `--help` was given: the program prints its usage and plays nothing.
    bool isHelp = false;
};

/// Lets a script play the running game: one command a line in, one JSON object a line out. It knows `send`,
/// `jump` and `wait`; a program may add more.
class Driver {
public:
    /// Takes the rest of its line, and fails by throwing.
    using Command = std::function<void(std::string_view arguments)>;
    using Frame = std::function<void(float seconds)>;

    static constexpr int FramesPerSecond = 60;

    /// `frame` runs one whole frame of the game. `clock` is the game's wall clock.
    Driver(Engine::ManualClock& clock, Frame frame, std::ostream& out);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// The body of a driver's `main`: parses the options, calls `play` and reports what it throws. `commands`
    /// lists the commands that the program reads, one a line, for its usage.
    static int Main(int argc, char** argv, std::string_view commands,
                    const std::function<void(const DriverOptions&)>& play);

    /// The lines of the usage that list the commands that every driver reads.
    static constexpr std::string_view Commands =
        "  send NAME [JSON]   sends the local request and runs one frame\n"
        "  jump SECONDS       moves the wall clock, backwards if negative, and runs one frame\n"
        "  wait SECONDS       runs frames of 1/60 s for that long\n";

    /// Takes the first word off `line`, with the blanks around it.
    static std::string_view TakeWord(std::string_view& line);

    void Add(std::string name, Command command);

    /// Runs commands until the input ends.
    void Run(std::istream& in);

    /// One frame that leaves the wall clock where it is.
    void RunFrame();
    /// Writes one line, which must be a JSON object.
    void Print(std::string_view json);

private:
    void RunLine(std::string_view line);
    void Send(std::string_view arguments);
    void Jump(std::string_view arguments);
    void Wait(std::string_view arguments);

    Engine::ManualClock& clock_;
    Frame frame_;
    std::ostream& out_;
    std::map<std::string, Command, std::less<>> commands_;
};
