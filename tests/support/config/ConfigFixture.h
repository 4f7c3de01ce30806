#pragma once

#include <string>
#include <string_view>

#include "config/ConfigManager.h"
#include "support/config/SmallGame.h"
#include "support/config/TestTables.h"
#include "support/core/CoreFixture.h"

/// Loads the small game of SmallGame.cpp in place of the shipped tables.
class ConfigFixture : public CoreFixture {
protected:
    void StartServices() override;

    /// Adds or changes rows and loads the tables anew: `PutRows("ItemInfo", R"({"Id": 7, "Price": 50})")`.
    void PutRows(const std::string& table, std::string_view rows);
    void RemoveRow(const std::string& table, int id);
    /// Makes edits of `tables` take effect. Edits in a fixture's constructor need no such call.
    static void LoadTables() { ConfigManager::Init(); }

    TestTables tables;
    /// Set it in a constructor to play on the tables of the asset folder instead.
    bool usesShippedTables = false;
};
