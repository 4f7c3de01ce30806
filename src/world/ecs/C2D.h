#pragma once

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/TypeName.h"

namespace ZelvoEngine {

inline constexpr int ComponentSlotCount = 50;

/// A set of component slots, one bit each.
using SlotMask = std::uint64_t;

template <class... Components>
struct ComponentList {
    static_assert(sizeof...(Components) <= ComponentSlotCount);
};

/// The `ComponentList` of every concrete component class, in slot order. It is defined beside those classes.
struct ComponentTable;

/// Resolves a component class to its slot, and a base class to the slots of its kinds, at compile time.
class C2D {
public:
    template <class Type, class BaseType>
    static constexpr bool IsInheritance() {
        return std::is_base_of_v<BaseType, Type> && !std::is_same_v<BaseType, Type>;
    }

    template <class T, class Table = ComponentTable>
    static constexpr SlotMask GetMask() {
        return Resolve<T>(Table{});
    }

    /// The first slot that serves `T`.
    template <class T>
    static int GetId() {
        constexpr auto slots = GetMask<T>();
        if (slots == 0) throw std::logic_error("该类型没有任何实现类:" + Engine::FullTypeName(typeid(T)));
        return std::countr_zero(slots);
    }

    template <class T>
    static std::vector<int> GetIds() {
        std::vector<int> ids;
        for (auto rest = GetMask<T>(); rest != 0; rest &= rest - 1) ids.push_back(std::countr_zero(rest));
        return ids;
    }

    /// The slots of the classes derived from `T`. A class with a slot of its own is final, so it has none.
    template <class T>
    static std::vector<int> GetAdArray() {
        return std::is_final_v<T> ? std::vector<int>{} : GetIds<T>();
    }

private:
    template <class T, class... Components>
    static constexpr SlotMask Resolve(ComponentList<Components...>) {
        static_assert((std::is_final_v<Components> && ...));
        SlotMask slots = 0;
        int slot = 0;
        for (const bool serves : {std::is_base_of_v<T, Components>...}) slots |= SlotMask{serves} << slot++;
        return slots;
    }
};

}  // namespace ZelvoEngine
