#pragma once

#include <string_view>

namespace Stored::JsonText {

/// Checks that a text is exactly one JSON value, as strictly as the standard asks: strings of well-formed
/// UTF-8 whose escapes pair their surrogates, numbers in the standard's form that the JSON library can hold
/// (none beyond the largest double), and nothing after the value but white space. It holds none of the text,
/// so a long run of brackets costs nothing.
class Validator {
public:
    explicit Validator(std::string_view text) : text_(text) {}

    /// The value without the space around it. Throws for any fault, or for nesting beyond `MaxDepth`.
    std::string_view Run();

private:
    [[noreturn]] static void Fail();
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    void SkipSpace();
    void Take(char c);
    void Value(int depth);
    void Container(int depth, char close, bool isObject);
    void String();
    void Escape();
    unsigned HexQuad();
    void Utf8();
    void Digits();
    void Number();
    void Finite(std::string_view number);
    void Word(std::string_view word);

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace Stored::JsonText
