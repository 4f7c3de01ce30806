#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The name of a class without its namespace, such as "LoginPage".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace Engine
