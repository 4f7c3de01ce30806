#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "store/SqlManager.h"

/// A try-out of the store for a scene of its own: opens it and inserts a role.
class DataManagerTest : public Engine::Component {
    void Start() override {
        if (!SqlManager::Exists()) store_.emplace();
        // Roles without an account would make the next start set the store aside as damaged.
        auto account = SqlManager::SelectOne<GameLogic::DB_User>();
        if (!account) SqlManager::Insert(account.emplace());
        GameLogic::DB_Role role;
        role.name = "test1";
        role.user_guid = account->guid;
        SqlManager::Insert(role);
    }

    void OnDestroy() override { store_.reset(); }

    std::optional<SqlManager> store_;
};
