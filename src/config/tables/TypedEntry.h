#pragma once

#include <stdexcept>
#include <string>
#include <vector>

/// The cell entry "type,arg1,arg2". Reading a number that the entry lacks throws.
template <class Type>
struct TypedEntry {
    std::vector<int> args;

    Type type() const { return static_cast<Type>(args.at(0)); }
    int arg1() const { return args.at(1); }
    int arg2() const { return args.at(2); }

protected:
    [[noreturn]] void ThrowUnknownType() const {
        throw std::runtime_error("TODO:" + std::to_string(args.at(0)));
    }
};
