#include "net/demo/ServerApp.h"

#include <fmt/format.h>

#include "core/text/Utf8.h"
#include "protocol/GameProtocol2.pb.h"

namespace {

/// A login holds a password or a token, which stays out of the log.
std::string LoggableText(std::int32_t opcode, std::string_view message) {
    return opcode == GameProtocol2::MC_CS_LOGIN ? "***" : Utf8::Sanitize(std::string(message));
}

}  // namespace

void ServerApp::Start() {
    server.Start(port);
    server.onReceiveMessage.AddListener([](const auto& session, auto opcode, auto message) {
        Engine::Log::Info(
            fmt::format("{0}:收到消息:{1}", session->ToString(), LoggableText(opcode, message)));
        session->SendMessage(opcode, message);
    });
}
