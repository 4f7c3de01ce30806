#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/Object.h"

namespace Engine {

/// Something loaded from the asset folder. It lives for as long as anyone holds it.
class Asset : public Object {};

/// The bytes of a file, most often UTF-8 text.
struct TextAsset : Asset {
    explicit TextAsset(std::string bytes) : text(std::move(bytes)) {}

    const std::string text;
};

/// A picture, which the platform reads when it is shown.
struct Sprite : Asset {
    explicit Sprite(std::filesystem::path picture) : file(std::move(picture)) {}

    std::string Name() const { return file.stem().string(); }

    const std::filesystem::path file;
};

/// A folder of pictures, found by name.
class SpriteAtlas : public Asset {
public:
    explicit SpriteAtlas(const std::filesystem::path& folder);

    /// Null if the atlas has no picture of that name.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace Engine
