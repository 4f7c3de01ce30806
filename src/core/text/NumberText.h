#pragma once

#include <string>

/// Fractions as the player reads them. A float counts with 7 significant digits and a double with 15, and a
/// half rounds away from zero: 0.005f is 1%, although its binary value is a little below a half.
namespace NumberText {

/// With exactly `decimals` digits after the point: "60", "16.7".
std::string Fixed(float value, int decimals = 0);
std::string Fixed(double value, int decimals = 0);

/// A fraction as a whole percentage: 0.125 is "13%".
std::string Percent(float fraction);
std::string Percent(double fraction);

/// With as many digits as it needs: "2", "1.25", "1E+07".
std::string General(float value);
std::string General(double value);

}  // namespace NumberText
