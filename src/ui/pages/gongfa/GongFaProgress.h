#pragma once

#include <cstdint>
#include <string>

/// How far a method has been practised, from 0 to 1. One that asks for no experience stands at 0.
float GetGongFaProgress(std::uint32_t exp, int fullExp);

/// What the player calls that stage.
std::string GetCurExpState(float progress);
