#pragma once

#include <vector>

#include "engine/Action.h"

/// Keeps callbacks registered for as long as it lives, by holding their removers.
class Registrations {
public:
    Registrations() = default;
    Registrations(const Registrations&) = delete;
    Registrations& operator=(const Registrations&) = delete;
    ~Registrations() {
        for (const auto& remove : removers_) remove();
    }

    void Keep(Action remover) { removers_.push_back(std::move(remover)); }

private:
    std::vector<Action> removers_;
};
