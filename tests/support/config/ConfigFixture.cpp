/*
 * Starts the config service on shipped or in-memory tables and reloads it after each row edit made
 * here.
 */
#include "support/config/ConfigFixture.h"

void ConfigFixture::StartServices() {
    CoreFixture::StartServices();
    if (usesShippedTables) {
        Start<ConfigManager>();
    } else {
        // Looks in `tables` at each call, so a later reload sees the edits.
        Start<ConfigManager>([this](const std::string& path) { return tables.Read(path); });
    }
    LoadTables();
}

void ConfigFixture::PutRows(const std::string& table, std::string_view rows) {
    tables.Put(table, rows);
    LoadTables();
}

void ConfigFixture::RemoveRow(const std::string& table, int id) {
    tables.Remove(table, id);
    LoadTables();
}
