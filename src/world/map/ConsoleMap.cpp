/*
 * Draws text blocks into a fixed grid of code points and turns the grid back into UTF-8, one line
 * per row.
 */
#include "world/map/ConsoleMap.h"

#include <stdexcept>

#include "core/text/StringExtend.h"
#include "core/text/Utf8.h"
#include "engine/Log.h"

namespace ZelvoEngine {

ConsoleMap::ConsoleMap(Vector2Int size, Vector2Int gridSize, char fill) : gridSize_(gridSize) {
    // A negative size would turn into a huge unsigned length below. Zero is allowed and gives an
    // empty canvas.
    if (size.x < 0 || size.y < 0) throw std::invalid_argument("画布的大小不能为负:" + size.ToString());
    rows_.assign(size.y, std::u32string(size.x, fill));
}

void ConsoleMap::SetContent(int x, int y, const std::vector<std::string>& texts) {
    std::vector<std::u32string> lines;
    for (const auto& text : texts) {
        // Decoding first gives a multi-byte character one cell instead of several.
        for (const auto& line : StringExtend::Split(text, '\n')) lines.push_back(Utf8::Decode(line));
    }

    // The height limit covers all texts together. What exceeds the block is dropped silently; the
    // rest is checked against the canvas cell by cell.
    for (int row = 0; row < gridSize_.y && row < std::ssize(lines); ++row) {
        for (int column = 0; column < gridSize_.x && column < std::ssize(lines[row]); ++column) {
            Put(Vector2Int{x, y} + Vector2Int{column, row}, lines[row][column]);
        }
    }
}

std::string ConsoleMap::ToString() const {
    std::string text;
    for (const auto& row : rows_) text += Utf8::Encode(row) + '\n';
    return text;
}

void ConsoleMap::Put(Vector2Int cell, char32_t character) {
    // The row is checked first because the column check indexes `rows_` with it.
    if (cell.y < 0 || cell.y >= std::ssize(rows_) || cell.x < 0 || cell.x >= std::ssize(rows_[cell.y])) {
        Engine::Log::Error("超出画布:" + cell.ToString());
        return;
    }
    rows_[cell.y][cell.x] = character;
}

}  // namespace ZelvoEngine
