/*
 * Derives the program's default folders and language from environment variables and the location
 * of the executable.
 */
#include "engine/devices/Environment.h"

#include <cstdlib>

namespace Engine {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::filesystem::path Environment::DefaultDataFolder() {
    const std::filesystem::path dataHome = Variable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG specification demands.
    if (dataHome.is_absolute()) return dataHome / "xianyun";
    return std::filesystem::path(Variable("HOME")) / ".local/share/xianyun";
}

std::filesystem::path Environment::DefaultAssetFolder() {
    return ProgramFolder().parent_path() / "share/xianyun";
}

std::filesystem::path Environment::ProgramFolder() {
    // On Linux this link names the running executable, whatever the working directory is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string Environment::BuildVersion() {
    return XIANYUN_VERSION;
}

bool Environment::HasChineseLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is set and not empty decides: LC_ALL=en_US gives false even with
        // LANG=zh_CN.
        if (const auto locale = Variable(name); !locale.empty()) return locale.starts_with("zh");
    }
    return false;
}

}  // namespace Engine
