/*
 * Keeps a link to the server going. A successful attempt starts repeated heartbeats, while a
 * failed attempt or a lost link schedules a coroutine that waits and then calls ConnectAsync
 * again. Listeners hear of each step through netEvent.
 */
#include "net/online/BaseClientApp.h"

#include <fmt/format.h>

#include "core/time/TimeTool.h"
#include "engine/scene/Time.h"
#include "net/socket/SyncThread.h"

namespace ZelvoEngine_Chat {

void BaseClientApp::ConnectAsync(ConnectCallback callback) {
    Debug::Log("开始连接");
    client.ConnectAsync(Host(), port, [this, callback](bool isConnected) {
        // A caller that fails must not cost the link its heartbeat or its next attempt.
        if (callback) Debug::Guard([&] { callback(isConnected); });
        // Raised before the retry is scheduled, so if a listener starts its own attempt here,
        // ScheduleReconnect finds the client busy and does nothing.
        Raise(NetCode::OnConnectComplete);
        if (isConnected) return OnConnected();

        Debug::LogError("连接失败");
        ScheduleReconnect(callback);
    });
}

void BaseClientApp::Heartbeat() {
    client.Heartbeat();
    curHeartSendTime_ = TimeTools::UTCUnixMilliTimestamp();
}

void BaseClientApp::Awake() {
    SyncThreadMono::Init();
    client.onReceiveMessage.AddListener([this](auto opcode, auto message) { OnFrame(opcode, message); });
    client.onDisConnect.AddListener([this] { OnLinkLost(); });
}

void BaseClientApp::OnDestroy() {
    client.Close();
}

void BaseClientApp::OnConnected() {
    // Drops the repeating heartbeat of an earlier link, which would otherwise run beside the new
    // one.
    CancelInvoke();
    // A listener may have ended the link already.
    if (IsConnected()) InvokeRepeating([this] { Heartbeat(); }, 0, heartTime);
    Debug::Log("连接成功");
}

void BaseClientApp::OnLinkLost() {
    CancelInvoke();
    // The empty callback means that the caller of the first attempt is not told of attempts made
    // after a loss. Listeners get OnAutoConnect before OnDisConnect.
    if (ScheduleReconnect({})) Engine::Log::Info("正在重连中");
    Raise(NetCode::OnDisConnect);
}

void BaseClientApp::OnFrame(std::int32_t opcode, std::string_view message) {
    if (opcode == Net::ZelvoCommon::HeartbeatOpcode) {
        // Measured from the latest heartbeat sent: one sent at 5000 and answered at 5080 gives 80.
        delayTime_ = static_cast<std::uint32_t>(TimeTools::UTCUnixMilliTimestamp() - curHeartSendTime_);
        Raise(NetCode::OnReceiveHeartbeat);
        Debug::Log(fmt::format("收到心跳回包 延迟:{0}ms", delayTime_));
    } else if (!Net::LogLinkNotice(opcode, message)) {
        // Reached only when LogLinkNotice returned false. An echo is finished once logged, and the
        // notice of a full server goes on to raise its event below.
        OnReceiveMessage(opcode, message);
    } else if (opcode == Net::ZelvoCommon::MaxConnectionsTip) {
        Raise(NetCode::OnServerFull);
    }
}

void BaseClientApp::Raise(NetCode event) {
    Debug::Guard([&] { netEvent.Invoke(event); });
}

bool BaseClientApp::ScheduleReconnect(const ConnectCallback& callback) {
    if (!isAutoConnect || !client.IsIdle() || !IsActive()) return false;

    // Ends a wait that is still running, so that two coroutines do not both try to connect.
    reconnection_.Stop();
    reconnection_ = StartCoroutine(Reconnect(callback));
    Raise(NetCode::OnAutoConnect);
    return true;
}

Engine::Routine BaseClientApp::Reconnect(ConnectCallback callback) {
    // Counts frame times until the wait is reached: with frames of 0.4 seconds and a wait of 1, it
    // goes on after the third, at 1.2. Even a wait of 0 takes one frame.
    double waited = 0;
    do {
        co_await Engine::NextFrame();
        waited += Engine::Time::UnscaledDeltaTime();
    } while (waited < autoConnectWaitTime);

    // Someone else may have connected during the wait, and a second attempt would fail at once.
    if (client.IsIdle()) ConnectAsync(callback);
}

}  // namespace ZelvoEngine_Chat
