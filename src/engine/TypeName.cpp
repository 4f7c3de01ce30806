#include "engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string TypeName(const std::type_info& type) {
    const auto release = [](char* text) { std::free(text); };
    const std::unique_ptr<char, decltype(release)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), release);
    const std::string name = readable ? readable.get() : type.name();
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace Engine
