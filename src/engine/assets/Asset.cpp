/*
 * Fills an atlas from the regular files directly inside one folder, without descending into
 * subfolders.
 */
#include "engine/assets/Asset.h"

namespace Engine {

SpriteAtlas::SpriteAtlas(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const auto sprite = std::make_shared<Sprite>(entry.path());
        // Files that differ only in extension share a name; emplace keeps the first one listed.
        sprites_.emplace(sprite->Name(), sprite);
    }
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : found->second;
}

}  // namespace Engine
