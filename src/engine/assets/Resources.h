#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Service.h"
#include "engine/assets/Asset.h"

namespace Engine {

/// Finds assets by name: a path below the asset folder without its extension, such as "Config/SkillConfig".
/// The extension on disk decides the kind of asset; a folder is a sprite atlas.
class Resources : public Service<Resources> {
public:
    using Reader = std::function<std::shared_ptr<Asset>(const std::filesystem::path&)>;

    explicit Resources(std::filesystem::path folder);

    /// Teaches the service a further extension, such as ".qml". The platform adds templates and sounds.
    static void AddReader(const std::string& extension, Reader reader);

    /// Null if there is no such asset, or if it is no `T`. While an asset is held, its name gives that
    /// object.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& name) {
        return std::dynamic_pointer_cast<T>(Current().Find(name));
    }

    /// Every `T` in and below a folder, in the order of their names.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
        std::vector<std::shared_ptr<T>> assets;
        for (const auto& name : Current().NamesBelow(folder)) {
            if (auto asset = Load<T>(name)) assets.push_back(std::move(asset));
        }
        return assets;
    }

    /// Forgets the assets that nobody holds any more.
    static void UnloadUnusedAssets();

private:
    std::shared_ptr<Asset> Find(const std::string& name);
    std::shared_ptr<Asset> Read(const std::string& name) const;
    std::vector<std::string> NamesBelow(const std::string& folder) const;

    std::filesystem::path folder_;
    std::map<std::string, Reader> readers_;
    std::map<std::string, std::weak_ptr<Asset>> loaded_;
};

}  // namespace Engine
