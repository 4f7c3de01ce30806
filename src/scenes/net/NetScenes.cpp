/*
 * Opens each network demo by placing its component on a backdrop and applying the port option, if
 * there is one.
 */
#include "scenes/net/NetScenes.h"

#include "net/demo/ClientApp.h"
#include "net/demo/MultiTest.h"
#include "net/demo/ServerApp.h"
#include "net/demo/TestClient.h"
#include "scenes/Backdrop.h"
#include "scenes/Hotkey.h"

namespace {

/// For a component that first uses its port when it starts.
template <class T>
void PlaceWithPort(const SceneOptions& options) {
    const auto component = PlaceOnBackdrop<T>();
    // Without the option the component keeps the port it was made with.
    if (options.port) component->port = *options.port;
}

}  // namespace

void OpenServerApp(const SceneOptions& options) {
    PlaceWithPort<ServerApp>(options);
}

void OpenClientApp(const SceneOptions& options) {
    const ZelvoEngine_Chat::ServerAddress server;
    // This component takes its address in the constructor, so the port has to be settled before it
    // is placed.
    const auto app = PlaceOnBackdrop<ClientApp>(server.ip, options.port.value_or(server.port));
    app->gameObject()->AddComponent<Hotkey>('E', [app] { app->client.Echo("空山不见人"); });
}

void OpenTestClient(const SceneOptions& options) {
    PlaceWithPort<ZelvoEngine_Chat::TestClient>(options);
}

void OpenMultiTest(const SceneOptions& options) {
    PlaceWithPort<ZelvoEngine_Chat::MultiTest>(options);
}
