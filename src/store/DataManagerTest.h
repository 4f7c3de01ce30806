#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "store/SqlManager.h"

/// A try-out of the store for a scene of its own: opens it and inserts a role.
class DataManagerTest : public Engine::Component {
    void Start() override {
        if (!SqlManager::Exists()) store_.emplace();
        GameLogic::DB_Role role;
        role.name = "test1";
        SqlManager::Insert(role);
    }

    void OnDestroy() override { store_.reset(); }

    std::optional<SqlManager> store_;
};
