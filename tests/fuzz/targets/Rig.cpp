/*
 * Runs a headless game whose server can be restarted on a given save, and passes requests to its
 * session. Open resets the folder, clock and generator before the server starts, while Reopen
 * keeps all three and restarts on what was saved. Both end with a sign-in, which goes through Send
 * like any other request.
 */
#include "fuzz/targets/Rig.h"

#include "engine/files/Files.h"
#include "fuzz/targets/Target.h"
#include "protocol/OnlineDebug.h"
#include "protocol/codes/LocalCodes.h"

namespace Fuzz {
namespace {

/// Before the epoch of the identifiers, so that new records are numbered on from the small guids of the save,
/// where a fuzzer can guess them.
constexpr std::chrono::sys_seconds StartTime{std::chrono::seconds(1'000'000'000)};
constexpr std::int32_t Seed = 1;

void Swallow(Engine::Log::Level, std::string_view) {}

std::unique_ptr<Protocol::Message> Receive(std::int32_t code, std::string_view bytes) {
    std::unique_ptr<Protocol::Message> message(GameProtocol::Codes().Find(code)->reply().New());
    Require(message->ParseFromString(std::string(bytes)), "the client can decode all that the session sends");
    return message;
}

std::string ReadPlayer() {
    const auto testData = Engine::Environment::ProgramFolder().parent_path() / "test-data";
    return Engine::Files::Read(testData / "fuzz/Player.json").value();
}

}  // namespace

Rig::Silence::Silence()
    : log(Engine::Log::Redirect(Swallow)), console(ZelvoEngine_Chat::Debug::Redirect(Swallow)) {}

// Puts back the sinks that Redirect returned when the silence began.
Rig::Silence::~Silence() {
    Engine::Log::Redirect(std::move(log));
    ZelvoEngine_Chat::Debug::Redirect(std::move(console));
}

Rig::Rig()
    : clock_(StartTime),
      game_(Engine::Environment{.dataFolder = folder_.Path(), .seed = Seed, .version = "1.0.0"}),
      player_(ReadPlayer()) {}

bool Rig::Open(std::string_view saveText) {
    // The server stops before its files are removed. Time and draws are reset before it starts, so
    // that start-up sees the same values for every input.
    game_.StopServer();
    std::filesystem::remove_all(folder_.Path());
    std::filesystem::create_directory(folder_.Path());
    // An empty text writes no file at all, so the server starts without a save.
    if (!saveText.empty()) SqlManager::WriteAllText(SqlManager::SavePath, saveText);

    clock_.Set(StartTime);
    Reseed();
    game_.StartServer();
    return SignIn();
}

bool Rig::Reopen() {
    game_.StopServer();
    game_.StartServer();
    return SignIn();
}

void Rig::Reseed() {
    ZelvoEngine::Random::Generator() = ZelvoEngine::SeededRandom(Seed);
}

bool Rig::SignIn() {
    const auto response = Ask(GameProtocol::CS_LOGIN_REQ());
    return response && response->is_exist_player();
}

std::unique_ptr<Protocol::Message> Rig::Send(std::int32_t code, std::string_view bytes) {
    std::unique_ptr<Protocol::Message> response;
    auto& session = GameLogic::GameManager::session();
    session.receive = [&](std::int32_t deliveredCode, std::string_view message) {
        auto decoded = Receive(deliveredCode, message);
        // Messages with other codes are decoded only to check them; if the code arrives more than
        // once, the last one is returned.
        if (deliveredCode == code) response = std::move(decoded);
    };
    session.ReceiveMessage(code, bytes);
    // The lambda refers to locals of this call, so it has to be replaced before they go.
    session.receive = Receive;
    return response;
}

void Rig::Pass(std::chrono::seconds time) {
    clock_.Advance(time);
    // The frame lasts a second even if the clock stood still or went back.
    HeadlessGame::RunFrame(1);
}

}  // namespace Fuzz
