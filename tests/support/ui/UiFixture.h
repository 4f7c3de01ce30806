#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/platform/StageFixture.h"

/// Runs the page framework without a game. A test may add templates of its own to the shipped ones.
class UiFixture : public StageFixture {
protected:
    UiFixture();

    void StartGame() override;

    /// Writes "UI/<name>.qml", with the usual imports in front of `body`.
    void WriteTemplate(const std::string& name, std::string_view body) const;
    /// Puts a piece of QML on the canvas, as the object "Piece".
    Engine::Node Show(std::string_view body);

    /// The text of each shown row of a list, at `child` below the row.
    std::vector<std::string> RowTexts(const std::string& list, const std::string& child = {}) const;
};
