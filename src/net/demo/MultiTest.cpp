#include "net/demo/MultiTest.h"

#include "core/random/EngineRandom.h"
#include "core/text/NumberText.h"
#include "core/time/TimeTool.h"
#include "engine/devices/Input.h"
#include "net/socket/SyncThread.h"

namespace ZelvoEngine_Chat {
namespace {

constexpr std::uint32_t PasswordLogin = 1;

std::string RandomCredential() {
    return GameSettings::Current().testAccountPrefix +
           std::to_string(EngineRandom::Range(123'456, 56'516'548));
}

}  // namespace

void MultiTest::Awake() {
    SyncThreadMono::Init();
}

void MultiTest::Start() {
    for (std::int32_t i = 0; i < connectCount; ++i) {
        Debug::Log("XXXXXXXXXX");
        testNets_.emplace_back().Connect(*this);
    }
}

void MultiTest::Update() {
    if (testNets_.empty() || !Engine::Input::GetKeyDown(Engine::Key{'A'})) return;

    GameProtocol2::CS_CHAT_REQ req;
    req.set_msg(NumberText::General(EngineRandom::Range(1.f, 5'145'114.f)));
    testNets_.front().Send().CHAT(req);
}

MultiTest::TestNet::TestNet() {
    client_.onReceiveMessage.AddListener([this](auto opcode, auto message) { OnFrame(opcode, message); });
    receive_.Regist([this](const GameProtocol2::CS_CHAT_RSP&) {
        Engine::Log::Info("延迟时间:" + std::to_string(TimeTools::UTCUnixMilliTimestamp() - sendTime_));
    });
    receive_.Regist([](const GameProtocol2::SYNC_CHAT_MESSAGE&) {});
}

void MultiTest::TestNet::Connect(const ServerAddress& server) {
    client_.ConnectAsync(server.Host(), server.port, [this](bool isConnected) {
        Debug::Log(isConnected ? "连接结束:True" : "连接结束:False");
        if (isConnected) LogIn();
    });
}

void MultiTest::TestNet::Send(GameProtocol2::MESSAGE_CODE code, const Protocol::Message* message) {
    if (code == GameProtocol2::MC_CS_CHAT) sendTime_ = TimeTools::UTCUnixMilliTimestamp();
    client_.SendMessage(code, Protocol::Encode(message));
}

void MultiTest::TestNet::OnFrame(std::int32_t opcode, std::string_view message) {
    if (opcode == Net::ZelvoCommon::HeartbeatOpcode || Net::LogLinkNotice(opcode, message)) return;
    OnReceiveMessage(opcode, message);
}

void MultiTest::TestNet::LogIn() const {
    GameProtocol2::CS_LOGIN_REQ req;
    req.set_type(PasswordLogin);
    req.set_acc(RandomCredential());
    req.set_pas(RandomCredential());
    send_.LOGIN(req);
}

}  // namespace ZelvoEngine_Chat
