#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The name of a class with its namespaces, joined by dots, such as "GameLogic.DB_Role".
std::string FullTypeName(const std::type_info& type);

/// The name of a class without its namespace, such as "LoginPage".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace Engine
