/*
 * Holds a world's flags and values in one ordered map per value type, with a second map for
 * booleans that belong to a system's type. The getters share one lookup that also inserts, so a
 * read can change the store. The maps are independent: code 7 may hold an integer and a text at
 * once.
 */
#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <utility>

namespace ZelvoEngine {

/// A world's store of flags and values. Reading an absent key stores the default under it.
class Mark {
public:
    bool GetBool(std::type_index system, bool defaultValue) { return Get(systems_, system, defaultValue); }
    bool GetBool(int code, bool defaultValue) { return Get(bools_, code, defaultValue); }
    int GetInt(int code, int defaultValue) { return Get(ints_, code, defaultValue); }
    float GetFloat(int code, float defaultValue) { return Get(floats_, code, defaultValue); }
    std::string GetString(int code, const std::string& defaultValue) {
        return Get(texts_, code, defaultValue);
    }

    void SetBool(std::type_index system, bool value) { systems_[system] = value; }
    void SetBool(int code, bool value) { bools_[code] = value; }
    void SetInt(int code, int value) { ints_[code] = value; }
    void SetFloat(int code, float value) { floats_[code] = value; }
    void SetString(int code, std::string value) { texts_[code] = std::move(value); }

private:
    // The first default wins. On an empty store `GetInt(7, 3)` stores and returns 3, and a later
    // `GetInt(7, 9)` still returns 3. The value is returned as a copy, so changing it leaves the
    // store alone.
    template <class Key, class Value>
    static Value Get(std::map<Key, Value>& values, Key key, const Value& defaultValue) {
        return values.try_emplace(key, defaultValue).first->second;
    }

    std::map<std::type_index, bool> systems_;
    std::map<int, bool> bools_;
    std::map<int, int> ints_;
    std::map<int, float> floats_;
    std::map<int, std::string> texts_;
};

}  // namespace ZelvoEngine
