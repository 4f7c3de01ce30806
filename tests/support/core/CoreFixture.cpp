/*
 * Starts the core's services after the engine's, and can point `environment` at a temporary asset
 * folder inside the fixture's own.
 */
#include "support/core/CoreFixture.h"

#include "core/services/CoreServices.h"
#include "engine/files/Files.h"

namespace {

constexpr const char* OwnAssets = "assets";

}  // namespace

void CoreFixture::StartServices() {
    EngineFixture::StartServices();
    Start<CoreServices>();
}

void CoreFixture::UseOwnAssets() {
    // Asks for the default folder, not `environment.assetFolder`, so a second call still copies
    // the shipped settings.
    const auto shippedSettings = Engine::Environment::DefaultAssetFolder() / GameSettings::FileName;
    WriteAsset(GameSettings::FileName, Engine::Files::Read(shippedSettings).value());
    environment.assetFolder = folder.Path() / OwnAssets;
}

void CoreFixture::WriteAsset(const std::filesystem::path& name, std::string_view bytes) const {
    folder.Write(OwnAssets / name, bytes);
}
