#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

using Engine::Color;
using Engine::Node;
using Engine::Routine;

/// Fills one row of a list.
using RowRender = std::function<void(int index, const Node& row)>;
/// Hears that a tab was turned on or off.
using TabChange = std::function<void(int index, bool isOn, const Node& tab)>;

/// One line of a record's details.
struct InfoRow {
    std::string label;
    std::string value;

    friend bool operator==(const InfoRow&, const InfoRow&) = default;
};

/// A captioned button.
struct PageOption {
    std::string label;
    Action action;
};

/// One section of a help sheet.
struct HelpEntry {
    std::string title;
    std::string text;
};
