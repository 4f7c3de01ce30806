#include "net/demo/ClientApp.h"

#include <utility>

void ClientApp::Awake() {
    client.onReceiveMessage.AddListener([](auto opcode, auto message) {
        if (ZelvoEngine_Chat::Net::LogLinkNotice(opcode, message)) return;
        Engine::Log::Error("未处理:" + std::to_string(opcode));
    });
    client.onDisConnect.AddListener([this] { isRetryDue_ = true; });
    Connect();
}

void ClientApp::Update() {
    if (std::exchange(isRetryDue_, false)) Connect();
}

void ClientApp::Connect() {
    client.ConnectAsync(ip_, port_, [this](bool isConnected) {
        Engine::Log::Info(isConnected ? "连接成功" : "连接失败");
        isRetryDue_ = client.IsIdle();
    });
}
