/*
 * Resolves asset names to files or folders and caches the results by weak pointer, so the cache
 * keeps no asset alive. A lookup tries the cache first, then each known extension, then a folder
 * of that name. Listing a folder yields names in the form that lookups take.
 */
#include "engine/assets/Resources.h"

#include <set>

#include "engine/files/Files.h"

namespace Engine {

namespace fs = std::filesystem;

Resources::Resources(fs::path folder) : folder_(std::move(folder)) {
    const Reader text = [](const fs::path& file) {
        return std::make_shared<TextAsset>(Files::Read(file).value());
    };
    const Reader picture = [](const fs::path& file) { return std::make_shared<Sprite>(file); };
    readers_ = {{".bytes", text}, {".json", text}, {".svg", picture}};
}

void Resources::AddReader(const std::string& extension, Reader reader) {
    Current().readers_[extension] = std::move(reader);
}

void Resources::UnloadUnusedAssets() {
    std::erase_if(Current().loaded_, [](const auto& entry) { return entry.second.expired(); });
}

std::shared_ptr<Asset> Resources::Find(const std::string& name) {
    // Indexing adds an empty entry even for a name that is not found; UnloadUnusedAssets clears
    // those along with the expired ones.
    if (auto held = loaded_[name].lock()) return held;
    auto asset = Read(name);
    loaded_[name] = asset;
    return asset;
}

std::shared_ptr<Asset> Resources::Read(const std::string& name) const {
    // The map is sorted by extension, so when a name exists as both ".bytes" and ".json", the
    // ".bytes" file wins.
    for (const auto& [extension, reader] : readers_) {
        if (const auto file = folder_ / (name + extension); fs::is_regular_file(file)) return reader(file);
    }
    if (const auto atlas = folder_ / name; fs::is_directory(atlas))
        return std::make_shared<SpriteAtlas>(atlas);
    return nullptr;
}

std::vector<std::string> Resources::NamesBelow(const std::string& folder) const {
    // The set sorts the names and merges files that differ only in extension, so LoadAll does not
    // return an asset twice.
    std::set<std::string> names;
    std::error_code noSuchFolder;
    for (const auto& entry : fs::recursive_directory_iterator(folder_ / folder, noSuchFolder)) {
        if (!entry.is_regular_file()) continue;
        names.insert(entry.path().lexically_relative(folder_).replace_extension().string());
    }
    return {names.begin(), names.end()};
}

}  // namespace Engine
