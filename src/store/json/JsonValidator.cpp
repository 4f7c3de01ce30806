#include "store/json/JsonValidator.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "store/json/JsonText.h"

namespace Stored::JsonText {
namespace {

/// A number below 10^308 is far from the largest double, and needs no reading to be taken.
constexpr std::int64_t SafePowerOfTen = 308;
/// Exponents are counted up to this, far beyond any power that a double holds.
constexpr std::int64_t MostCountedExponent = 1'000'000'000;

unsigned char Byte(char c) {
    return static_cast<unsigned char>(c);
}

}  // namespace

std::string_view Validator::Run() {
    SkipSpace();
    const auto start = at_;
    Value(0);
    const auto end = at_;
    SkipSpace();
    if (at_ != text_.size()) Fail();
    return text_.substr(start, end - start);
}

void Validator::Fail() {
    throw std::runtime_error("The text is not JSON");
}

void Validator::SkipSpace() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
        ++at_;
    }
}

void Validator::Take(char c) {
    if (Peek() != c) Fail();
    ++at_;
}

void Validator::Value(int depth) {
    switch (Peek()) {
        case '{': return Container(depth, '}', true);
        case '[': return Container(depth, ']', false);
        case '"': return String();
        case 't': return Word("true");
        case 'f': return Word("false");
        case 'n': return Word("null");
        default: return Number();
    }
}

void Validator::Container(int depth, char close, bool isObject) {
    if (++depth > MaxDepth) throw std::runtime_error("The JSON text is nested too deeply");
    ++at_;
    SkipSpace();
    if (Peek() == close) {
        ++at_;
        return;
    }
    while (true) {
        if (isObject) {
            String();
            SkipSpace();
            Take(':');
            SkipSpace();
        }
        Value(depth);
        SkipSpace();
        if (Peek() != ',') return Take(close);
        ++at_;
        SkipSpace();
    }
}

void Validator::String() {
    Take('"');
    while (true) {
        if (at_ >= text_.size()) Fail();
        const auto c = Byte(text_[at_]);
        if (c == '"') {
            ++at_;
            return;
        }
        if (c < 0x20) Fail();
        if (c == '\\') {
            Escape();
        } else if (c < 0x80) {
            ++at_;
        } else {
            Utf8();
        }
    }
}

void Validator::Escape() {
    ++at_;
    const char kind = Peek();
    ++at_;
    if (std::string_view("\"\\/bfnrt").find(kind) != std::string_view::npos && kind != '\0') return;
    if (kind != 'u') Fail();

    constexpr unsigned highFirst = 0xD800;
    constexpr unsigned lowFirst = 0xDC00;
    constexpr unsigned lowLast = 0xDFFF;
    const auto unit = HexQuad();
    if (unit >= lowFirst && unit <= lowLast) Fail();
    if (unit >= highFirst && unit < lowFirst) {
        Take('\\');
        Take('u');
        const auto low = HexQuad();
        if (low < lowFirst || low > lowLast) Fail();
    }
}

unsigned Validator::HexQuad() {
    constexpr int digits = 4;
    unsigned value = 0;
    for (int i = 0; i < digits; ++i) {
        const char c = Peek();
        unsigned digit = 0;
        if (IsDigit(c)) {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        } else {
            Fail();
        }
        value = value * 16 + digit;
        ++at_;
    }
    return value;
}

void Validator::Utf8() {
    // The lead byte decides how many bytes follow and the range of the first of them, which rules out
    // overlong forms, surrogates and code points beyond U+10FFFF.
    const auto lead = Byte(text_[at_++]);
    int follow = 0;
    unsigned char least = 0x80;
    unsigned char most = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        follow = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        follow = 2;
        if (lead == 0xE0) least = 0xA0;
        if (lead == 0xED) most = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        follow = 3;
        if (lead == 0xF0) least = 0x90;
        if (lead == 0xF4) most = 0x8F;
    } else {
        Fail();
    }
    for (int i = 0; i < follow; ++i) {
        if (at_ >= text_.size()) Fail();
        const auto next = Byte(text_[at_++]);
        if (next < least || next > most) Fail();
        least = 0x80;
        most = 0xBF;
    }
}

void Validator::Digits() {
    if (!IsDigit(Peek())) Fail();
    while (IsDigit(Peek())) ++at_;
}

void Validator::Number() {
    const auto start = at_;
    if (Peek() == '-') ++at_;
    const auto integerStart = at_;
    if (Peek() == '0') {
        ++at_;
    } else {
        Digits();
    }
    // With no leading zero, the number is below 10 to the power of its integer digits and its exponent.
    auto power = static_cast<std::int64_t>(at_ - integerStart);
    if (Peek() == '.') {
        ++at_;
        Digits();
    }
    if (Peek() == 'e' || Peek() == 'E') {
        ++at_;
        const bool isNegative = Peek() == '-';
        if (Peek() == '+' || Peek() == '-') ++at_;
        const auto digitsStart = at_;
        Digits();
        std::int64_t exponent = 0;
        for (const char digit : text_.substr(digitsStart, at_ - digitsStart)) {
            exponent = std::min(exponent * 10 + (digit - '0'), MostCountedExponent);
        }
        power += isNegative ? -exponent : exponent;
    }
    if (power > SafePowerOfTen) Finite(text_.substr(start, at_ - start));
}

void Validator::Finite(std::string_view number) {
    // The JSON library reads an integer that fits into 64 bits as it stands, and any other number with
    // strtod in the current locale, once the locale's decimal point stands in for the full stop. It refuses a
    // number that this makes infinite, and takes one too small for a double as 0. No integer of 64 bits is
    // infinite as a double, so reading every number this way gives the library's verdict.
    std::string copy(number);
    const auto* const locale = std::localeconv();
    const char point = locale->decimal_point == nullptr ? '.' : *locale->decimal_point;
    std::ranges::replace(copy, '.', point);
    if (std::isinf(std::strtod(copy.c_str(), nullptr))) Fail();
}

void Validator::Word(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) Fail();
    at_ += word.size();
}

}  // namespace Stored::JsonText
