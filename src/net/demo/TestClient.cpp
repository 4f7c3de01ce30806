#include "net/demo/TestClient.h"

#include "engine/devices/Input.h"
#include "store/SqlManager.h"

namespace ZelvoEngine_Chat {
namespace {

constexpr std::uint32_t PlatformLogin = 2;

}  // namespace

void TestClient::Start() {
    ConnectAsync();
    Debug::LogError("开启测试客户端");
}

void TestClient::Update() {
    if (!Engine::Input::GetKeyDown(Engine::Key{'1'})) return;

    GameProtocol2::CS_LOGIN_REQ req;
    req.set_type(PlatformLogin);
    req.set_kid(GameSettings::Current().testIdentityToken);
    req.set_mac_key(GameSettings::Current().testMacKey);
    req.set_data_time(SqlManager::GetLastUpdateTime());
    Send().LOGIN(req);
    Debug::LogError("测试登录");
}

}  // namespace ZelvoEngine_Chat
