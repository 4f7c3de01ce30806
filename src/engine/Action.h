#pragma once

#include <functional>

/// A callback without arguments. Copy a stored one before running it: it may replace itself.
using Action = std::function<void()>;
