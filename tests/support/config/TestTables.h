#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

/// Game data that a test can edit before it is loaded. It starts as the small game of SmallGame.cpp.
class TestTables {
public:
    TestTables();
    ~TestTables();

    /// Takes one JSON row or an array of them. A row whose `Id` exists changes the cells that it names; any
    /// other is appended, with the remaining cells empty. An unknown table or column throws.
    void Put(const std::string& table, std::string_view rows);
    void Remove(const std::string& table, int id);
    void Clear(const std::string& table);

    /// Gives an asset, such as "Map/Valley" or "Config/Goods", exactly this text.
    void SetAsset(const std::string& path, std::string text) { texts_[path] = std::move(text); }
    /// One word a line.
    void SetForbiddenWords(std::string words) { forbiddenWords_ = std::move(words); }

    /// The bytes of an asset, as `ConfigManager` asks for them.
    std::string Read(const std::string& path) const;

private:
    struct Tables;

    /// Starts a table. `rows` is a run of JSON arrays, each holding one row's cells in the order of
    /// `columns`.
    void Define(const std::string& table, std::string_view columns, std::string_view rows);

    void DefineLevels();
    void DefineAttributes();
    void DefineItems();
    void DefineCrafts();
    void DefineSkills();
    void DefineMonsters();
    void DefinePlaces();
    void DefineTasksAndNames();

    std::unique_ptr<Tables> tables_;
    std::map<std::string, std::string> texts_;
    std::string forbiddenWords_ = "外挂\ncheat\n";
};
