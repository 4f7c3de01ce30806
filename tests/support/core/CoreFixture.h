#pragma once

#include <filesystem>
#include <string_view>

#include "support/engine/EngineFixture.h"

/// Runs the engine and the core's services, on the shipped assets unless told otherwise.
class CoreFixture : public EngineFixture {
protected:
    void StartServices() override;

    /// Switches to a temporary asset folder that holds only the shipped settings. Call it before the
    /// services start.
    void UseOwnAssets();
    /// Writes a file into that folder, such as "Config/ItemInfoConfig.json".
    void WriteAsset(const std::filesystem::path& name, std::string_view bytes) const;
};
