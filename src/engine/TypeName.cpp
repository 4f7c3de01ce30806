/*
 * Makes readable type names with the C++ ABI's demangler.
 */
#include "engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {
namespace {

std::string Demangle(const std::type_info& type) {
    // The demangler allocates its result with malloc, so it must be released with free. On failure
    // it returns null, and the raw name is used.
    const auto release = [](char* text) { std::free(text); };
    const std::unique_ptr<char, decltype(release)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), release);
    return readable ? readable.get() : type.name();
}

}  // namespace

std::string FullTypeName(const std::type_info& type) {
    auto name = Demangle(type);
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.erase(at, 1);
        name[at] = '.';
    }
    return name;
}

std::string TypeName(const std::type_info& type) {
    const auto name = Demangle(type);
    // Searching backwards from the first '<' skips scopes inside template arguments:
    // "A::Box<B::Item>" gives "Box<B::Item>".
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace Engine
