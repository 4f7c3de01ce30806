#pragma once

#include <string>

// The player's rank in a craft, with the experience towards the next one or a note that there is none.

std::string GetAlchemyLevelText();
std::string GetForgingLevelText();
