#pragma once

#include "store/SqlManager.h"
#include "support/config/ConfigFixture.h"

/// Adds an open store, in the temporary data folder, to the tables.
class StoreFixture : public ConfigFixture {
protected:
    void StartServices() override {
        ConfigFixture::StartServices();
        Start<SqlManager>();
    }
};
