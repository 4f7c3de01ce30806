#include "core/text/NumberText.h"

#include <fmt/format.h>

#include <cmath>

namespace NumberText {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (++*digit <= '9') return;
        *digit = '0';
    }
    digits.insert(0, "1");
}

/// The digits of the whole number nearest to |value| × 10^shift; none for zero.
std::string RoundedDigits(double value, int significant, int shift) {
    if (value == 0) return {};
    const auto scientific = fmt::format("{:.{}e}", std::abs(value), significant - 1);  // "d.ddde+xx"
    const int wholeDigits = std::stoi(scientific.substr(significant + 2)) + 1 + shift;
    if (wholeDigits < 0) return {};

    auto digits = scientific.front() + scientific.substr(2, significant - 1);
    const bool roundsUp = wholeDigits < significant && digits[wholeDigits] >= '5';
    digits.resize(wholeDigits, '0');
    if (roundsUp) Increment(digits);
    return digits;
}

std::string FixedText(double value, int significant, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    const auto digits = RoundedDigits(value, significant, decimals);
    auto text = fmt::format("{:0>{}}", digits, decimals + 1);
    if (decimals > 0) text.insert(text.size() - decimals, ".");
    return value < 0 && !digits.empty() ? "-" + text : text;
}

std::string PercentText(double fraction, int significant) {
    if (!std::isfinite(fraction)) return NonFinite(fraction);
    const auto digits = RoundedDigits(fraction, significant, 2);
    if (digits.empty()) return "0%";
    return fmt::format("{}{}%", fraction < 0 ? "-" : "", digits);
}

std::string GeneralText(double value, int significant) {
    if (!std::isfinite(value)) return NonFinite(value);
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, significant);
}

}  // namespace

std::string Fixed(float value, int decimals) {
    return FixedText(value, FloatDigits, decimals);
}

std::string Fixed(double value, int decimals) {
    return FixedText(value, DoubleDigits, decimals);
}

std::string Percent(float fraction) {
    return PercentText(fraction, FloatDigits);
}

std::string Percent(double fraction) {
    return PercentText(fraction, DoubleDigits);
}

std::string General(float value) {
    return GeneralText(value, FloatDigits);
}

std::string General(double value) {
    return GeneralText(value, DoubleDigits);
}

}  // namespace NumberText
