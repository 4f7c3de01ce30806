#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "client/Mirrors.h"
#include "support/screen/ScreenFixture.h"

/// The whole game, for journeys that move items about.
class ItemsFixture : public ScreenFixture {
protected:
    static constexpr int Herb = 1010001;
    static constexpr int Seedling = 3010001;
    static constexpr int OtherSeedling = 3010002;

    /// A loaded row, to give it the numbers that a test needs. They last until `Restart`.
    template <class Row>
    static Row& Tune(int id) {
        return const_cast<Row&>(ConfigManager::Require<Row>(id));
    }

    static const ItemInfoConfig& Item(int id) { return ConfigManager::Require<ItemInfoConfig>(id); }
    static int Held(int itemId) { return BagManager::GetItemCountByConfigId(itemId); }

    static void EmptyTheBag() {
        for (const auto& stack : gameData().FindAll<GameLogic::DB_Item>([](const auto&) { return true; })) {
            gameData().Remove(*stack);
        }
    }

    static void SetRoleField(std::uint32_t GameLogic::DB_Role::*field, std::uint32_t value) {
        role().*field = value;
        gameData().UpdateData(role());
    }

    /// The text at `child` of every row of a list.
    std::vector<std::string> Column(const std::string& list, const std::string& child) const {
        std::vector<std::string> texts;
        for (int row = 0; row < RowCount(list); ++row) {
            texts.push_back(Text(fmt::format("{}/{}/{}", list, row, child)));
        }
        return texts;
    }

    /// The path of the first row whose "txtName" starts with `name`.
    std::string RowNamed(const std::string& list, const std::string& name) const {
        const auto names = Column(list, "txtName");
        const auto found =
            std::ranges::find_if(names, [&](const auto& text) { return text.starts_with(name); });
        if (found == names.end()) throw std::runtime_error(list + " has no row named " + name);
        return fmt::format("{}/{}", list, found - names.begin());
    }

    void RestartAndLogIn() {
        Restart();
        LogIn();
    }
};
