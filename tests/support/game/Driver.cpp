/*
 * Turns lines of text into requests, clock changes and frames of a running game, and answers in
 * lines of JSON. `Main` parses the options and hands them to the program's `play`. `Run` looks up
 * each line's first word among the commands and turns an exception into a failed outcome, so one
 * bad line does not end the script. `send` listens in on the session while its request runs, so
 * what the session delivers is printed ahead of the outcome.
 */
#include "support/game/Driver.h"

#include <fmt/format.h>
#include <google/protobuf/util/json_util.h>

#include <charconv>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/GameManager.h"

namespace {

namespace Json = google::protobuf::util;
using GameLogic::GameSession;
using Seconds = std::chrono::duration<long double>;

// The carriage return is here so that lines ending in CR LF read the same; `getline` has already
// removed the line feed.
constexpr std::string_view Blanks = " \t\r";

// Accepts the text only if all of it is one number that fits `Number`: "12x", an empty text and an
// overflow throw. `from_chars` takes no leading plus, so one is dropped, but "+-5" keeps its plus
// and is refused.
template <class Number>
Number ParseNumber(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(fmt::format("not a number: {}", text));
    }
    return number;
}

/// `seconds` after `start`, which the clock must be able to show.
Engine::Clock::TimePoint After(Engine::Clock::TimePoint start, long double seconds) {
    // Signed 64-bit nanoseconds end at about 9.22e9 s. Both the step and the resulting time are
    // held below this, so neither the rounding nor the sum overflows.
    constexpr Seconds reach(9e9);
    const Seconds step(seconds);
    // `from_chars` reads "inf" and "nan" as a `double`, so they can get this far and must be
    // stopped before `round`.
    if (!(abs(step) < reach && abs(start.time_since_epoch() + step) < reach) || std::isnan(seconds)) {
        throw std::out_of_range("that time is beyond the clock");
    }
    return start + std::chrono::round<std::chrono::nanoseconds>(step);
}

// Creates the message from the route's prototype, so one function serves every request class.
// Empty JSON gives a request with its fields unset; an unknown field or a wrong type throws with
// the parser's text.
std::string EncodeRequest(const Protocol::Route& route, std::string_view json) {
    const std::unique_ptr<Protocol::Message> request(route.request().New());
    const auto status = Json::JsonStringToMessage(json.empty() ? "{}" : std::string(json), request.get());
    if (!status.ok()) throw std::invalid_argument(status.ToString());
    return Protocol::Encode(request.get());
}

std::string Describe(std::int32_t code, std::string_view bytes) {
    const auto message = Protocol::Decode(GameProtocol::Codes().Find(code)->reply(), bytes);
    Json::JsonPrintOptions options;
    options.preserve_proto_field_names = true;
    // Protobuf's JSON otherwise leaves out primitive fields that hold their default, and a result
    // of 0 would vanish from the output.
    options.always_print_primitive_fields = true;
    std::string body;
    const auto status = Json::MessageToJsonString(*message, &body, options);
    if (!status.ok()) throw std::runtime_error(status.ToString());
    return fmt::format(R"({{"name":"{}","body":{}}})", message->GetDescriptor()->name(), body);
}

/// While it lives, listens in on what the session delivers and on why a request failed.
class Wiretap {
public:
    // Keeps the callbacks that were bound before and calls them after its own work, so their owner
    // still receives everything.
    Wiretap(GameSession& session, GameSession::Receive listener)
        : session_(session), receive_(session.receive), onFailure_(session.onFailure) {
        session.receive = [this, listener](std::int32_t code, std::string_view bytes) {
            listener(code, bytes);
            if (receive_) receive_(code, bytes);
        };
        session.onFailure = [this](std::int32_t code, const std::exception& error) {
            failure = error.what();
            if (onFailure_) onFailure_(code, error);
        };
    }

    // The lambdas in the session point to this object, so they must be gone before it is. Taps on
    // the same session have to end in reverse order, or an older callback comes back.
    ~Wiretap() {
        session_.receive = std::move(receive_);
        session_.onFailure = std::move(onFailure_);
    }

    // Stands when a request gets no response but throws nothing either.
    std::string failure = "the request was turned away";

private:
    GameSession& session_;
    GameSession::Receive receive_;
    decltype(GameSession::onFailure) onFailure_;
};

}  // namespace

DriverOptions DriverOptions::Parse(std::span<char* const> arguments) {
    DriverOptions options;
    // Cleared so that a missing `--data-dir` is noticed below, whatever `Environment` starts with.
    options.environment.dataFolder.clear();
    const std::map<std::string_view, std::function<void(std::string_view)>> setters = {
        {"--data-dir", [&](std::string_view value) { options.environment.dataFolder = value; }},
        {"--assets", [&](std::string_view value) { options.environment.assetFolder = value; }},
        {"--seed",
         [&](std::string_view value) {
             // Read as 64 bits and then narrowed, so a larger seed wraps instead of being refused:
             // 4294967295 becomes -1.
             options.environment.seed = static_cast<std::int32_t>(ParseNumber<std::int64_t>(value));
         }},
        {"--now", [&](std::string_view value) { options.now = After({}, ParseNumber<std::int64_t>(value)); }},
    };
    // Arguments come in pairs of name and value, and a repeated name takes its last value.
    // `--help` needs no value and returns at once, even without a `--data-dir`.
    for (; !arguments.empty(); arguments = arguments.subspan(2)) {
        const std::string_view name = arguments[0];
        if (name == "--help") {
            options.isHelp = true;
            return options;
        }
        const auto setter = setters.find(name);
        if (setter == setters.end()) throw std::invalid_argument(fmt::format("unknown argument {}", name));
        if (arguments.size() < 2) throw std::invalid_argument(fmt::format("{} needs a value", name));
        setter->second(arguments[1]);
    }
    if (options.environment.dataFolder.empty()) throw std::invalid_argument("--data-dir is required");
    return options;
}

Driver::Driver(Engine::ManualClock& clock, Frame frame, std::ostream& out)
    : clock_(clock), frame_(std::move(frame)), out_(out) {
    Add("send", std::bind_front(&Driver::Send, this));
    Add("jump", std::bind_front(&Driver::Jump, this));
    Add("wait", std::bind_front(&Driver::Wait, this));
}

// Returns 2 for bad options, 1 if `play` throws, and 0 for the help or a `play` that ends
// normally.
int Driver::Main(int argc, char** argv, std::string_view commands,
                 const std::function<void(const DriverOptions&)>& play) {
    DriverOptions options;
    if (!Engine::Log::Guard([&] { options = DriverOptions::Parse({argv + 1, argv + argc}); })) {
        std::cerr << "usage: " << argv[0] << ' ' << DriverOptions::Usage << '\n';
        return 2;
    }
    if (options.isHelp) {
        std::cout << "usage: " << argv[0] << ' ' << DriverOptions::Usage << "\n\n"
                  << "Plays the game in DIR from the commands on standard input, one a line, until its end:\n"
                  << commands << "Prints one JSON object a line, and each command ends with {\"ok\":true} or "
                  << "{\"ok\":false,\"error\":\"...\"}.\nThe clock moves only when told. Logs go to standard "
                     "error.\n";
        return 0;
    }
    return Engine::Log::Guard([&] { play(options); }) ? 0 : 1;
}

// Both the word and what is left of `line` are views into the caller's text. From " send  X {}" it
// returns "send" and leaves "X {}". If only blanks remain, `min` turns `npos` into the line's size
// and the word is empty.
std::string_view Driver::TakeWord(std::string_view& line) {
    const auto skipBlanks = [&] {
        line.remove_prefix(std::min(line.find_first_not_of(Blanks), line.size()));
    };
    skipBlanks();
    const auto word = line.substr(0, line.find_first_of(Blanks));
    line.remove_prefix(word.size());
    skipBlanks();
    return word;
}

// A name that is added again replaces the earlier command, even a built-in one.
void Driver::Add(std::string name, Command command) {
    commands_[std::move(name)] = std::move(command);
}

void Driver::Run(std::istream& in) {
    for (std::string line; std::getline(in, line);) {
        // In a line of blanks `npos + 1` wraps to 0, so the whole line is erased and then skipped.
        line.erase(line.find_last_not_of(Blanks) + 1);
        if (line.empty()) continue;

        nlohmann::ordered_json outcome = {{"ok", true}};
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            outcome = {{"ok", false}, {"error", error.what()}};
        }
        // An error may quote broken UTF-8 from the input. This is outside the `try`, and `replace`
        // keeps `dump` from throwing over it.
        Print(outcome.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
}

void Driver::RunLine(std::string_view line) {
    const auto name = TakeWord(line);
    const auto command = commands_.find(name);
    if (command == commands_.end()) throw std::invalid_argument(fmt::format("unknown command {}", name));
    command->second(line);
}

void Driver::RunFrame() {
    frame_(1.f / FramesPerSecond);
}

void Driver::Print(std::string_view json) {
    // `endl` flushes, so a script on the other end of a pipe can read the answer before it sends
    // its next command.
    out_ << json << std::endl;
}

void Driver::Send(std::string_view arguments) {
    const auto name = TakeWord(arguments);
    const auto* route = GameProtocol::Codes().Find(name);
    if (!route || route->IsPush()) throw std::invalid_argument(fmt::format("unknown request {}", name));
    const auto request = EncodeRequest(*route, arguments);

    auto& session = GameLogic::GameManager::session();
    bool hasResponse = false;
    Wiretap tap(session, [&](std::int32_t code, std::string_view bytes) {
        // Pushes are printed as well, but only the response's own code counts as an answer.
        hasResponse |= code == route->code;
        Print(Describe(code, bytes));
    });
    session.ReceiveMessage(route->code, request);
    // Noted before the frame runs: the response has to come from `ReceiveMessage` itself, though
    // whatever the frame delivers is still printed. The frame runs even if the request failed.
    const bool wasAnswered = hasResponse;
    RunFrame();
    if (!wasAnswered) throw std::runtime_error("no response: " + tap.failure);
}

void Driver::Jump(std::string_view arguments) {
    clock_.Set(After(Engine::Clock::Now(), ParseNumber<double>(arguments)));
    RunFrame();
}

void Driver::Wait(std::string_view arguments) {
    const auto seconds = ParseNumber<double>(arguments);
    if (seconds < 0) throw std::invalid_argument("cannot wait backwards");

    const auto start = Engine::Clock::Now();
    // Also throws for NaN and infinity, which pass the check above and must not reach `llround`.
    const auto end = After(start, seconds);
    const auto frames = std::llround(seconds * FramesPerSecond);
    for (long long frame = 1; frame <= frames; ++frame) {
        // Each time is worked out from `start`, so rounding errors do not add up. A wait of 0.025
        // s is 1.5 frames and runs two: the first at 16.7 ms, the second at 25 ms, because `min`
        // cuts off 33.3 ms.
        clock_.Set(std::min(end, After(start, static_cast<long double>(frame) / FramesPerSecond)));
        RunFrame();
    }
    // Needed when the frames fall short: a wait of 0.02 s runs one frame, at 16.7 ms, and the
    // clock still has to reach 20 ms.
    clock_.Set(end);
}
