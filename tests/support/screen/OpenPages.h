/*
 * Lists the names of the open pages, for test fixtures and the screen driver alike.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/framework/UIManager.h"

/// The open pages, bottom first.
inline std::vector<std::string> OpenPageNames() {
    std::vector<std::string> names;
    for (const auto& page : UIManager::OpenPages()) names.push_back(page->Name());
    return names;
}
