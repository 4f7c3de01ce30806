#pragma once

#include "ui/framework/BasePage.h"

/// The details of a kind of item, whether or not the player owns any.
class PreItemInfoPage : public OpenArgPage<const ItemInfoConfig*> {
public:
    /// What every item popup shows; it has no buttons.
    static RecordSheet Describe(const ItemInfoConfig& config);

private:
    void OnOpen(const ItemInfoConfig* config) override { ShowRecord(Describe(*config)); }
};
