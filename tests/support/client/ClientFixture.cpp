/*
 * Starts the client's services on fake devices, with tables read from memory. The readers build
 * fake sounds and templates from the file name alone, so the files that the constructor writes can
 * be empty.
 */
#include "support/client/ClientFixture.h"

#include "client/ClientServices.h"
#include "support/core/FakeTemplate.h"

ClientFixture::ClientFixture() {
    UseOwnAssets();
    WriteAsset("Audio/BGM.ogg", "");
    WriteAsset("UI/AdvertPlaceholder.qml", "");
}

void ClientFixture::StartServices() {
    // The client starts the tables itself.
    CoreFixture::StartServices();
    Start<FakeAudioDevice>();
    Start<FakeClipboard>();
    Engine::Resources::AddReader(".ogg",
                                 [](const auto& file) { return std::make_shared<FakeClip>(file.stem()); });
    Engine::Resources::AddReader(".qml", [](const auto& file) {
        const FakeTemplate::Item content{"content", {{"txtTime"}, {"btnClose"}}};
        return std::make_shared<FakeTemplate>(FakeTemplate::Item{file.stem(), {content}});
    });
    // Reads go to `tables` whatever `usesShippedTables` says, as the start in ConfigFixture is
    // bypassed.
    Start<ClientServices>(openFirstPage, [this](const std::string& path) { return tables.Read(path); });
}
