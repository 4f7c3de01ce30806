#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Service.h"
#include "engine/Vector2.h"

namespace Engine {

/// What the game knows of the display, and what it asks of it.
struct Screen : Service<Screen> {
    /// A text that is drawn over everything else. `corner` is measured from the top left of the canvas.
    struct Label {
        Vector2 corner;
        Vector2 size;
        int fontSize = 0;
        Color color;
        std::string text;

        friend bool operator==(const Label&, const Label&) = default;
    };

    struct Line {
        Vector2 from;
        Vector2 to;

        friend bool operator==(const Line&, const Line&) = default;
    };

    /// The canvas, in canvas units.
    static constexpr int Width = 1080;
    static constexpr int Height = 1920;

    int refreshRate = 60;      // Hertz; set by the platform.
    int vSyncCount = 1;        // Refreshes of the display for each frame.
    int targetFrameRate = -1;  // Negative: as often as the display refreshes.

    /// Diagnostic drawings. They last one frame.
    std::vector<Label> labels;
    std::vector<Line> lines;
};

}  // namespace Engine
