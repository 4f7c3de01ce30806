#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

/// What the person who starts a scene may choose.
struct SceneOptions {
    /// For the network scenes, in place of their own port.
    std::optional<std::int32_t> port;
};

/// A screen that the game never reaches by itself. It opens in place of the login page, with all of the
/// game's services running.
struct DemoScene {
    static std::span<const DemoScene> All();
    /// Throws `std::invalid_argument` if there is no scene of that name.
    static const DemoScene& Named(std::string_view name);

    /// The class that the scene shows.
    std::string_view name;
    std::string_view summary;
    void (*open)(const SceneOptions&);
};
