#pragma once

#include <QRectF>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "platform/Stage.h"
#include "platform/Toolkit.h"

class QPoint;
class QQuickItem;

/// Qt without a display or a sound card, whatever the machine has.
std::unique_ptr<Platform::Toolkit> MakeOffscreenToolkit();

/// Uses the window as a player would. It runs no frames, and throws when it cannot do what it is told.
///
/// A path is `Page/child/…`. It starts at the topmost shown object of that name, and a number picks one of
/// the rows that are shown: `BagPage/content/items/0`.
class Robot {
public:
    /// Shows the stage's window.
    explicit Robot(Platform::Stage& stage);

    /// The shown object at a path.
    Engine::Node Find(std::string_view path) const;
    bool IsShown(std::string_view path) const;
    int RowCount(std::string_view path) const;
    /// Where in the window an object draws, or an empty rectangle while it is hidden or wholly transparent.
    QRectF Bounds(const Engine::Node& node) const;
    /// Whether the window paints `upper` after `lower`, so that it would hide it where the two meet: later
    /// siblings and higher `z` paint later, and an item paints before its children.
    bool PaintsOver(const Engine::Node& upper, const Engine::Node& lower) const;
    /// Without colour tags. Of an item that is no text itself, such as a button: the first text on it.
    std::string Text(std::string_view path) const;

    /// Clicks a point of an item that has been scrolled into view, given in parts of its width and height
    /// from the top left. Whatever lies on top of that point gets the click.
    void Tap(std::string_view path, float across = 0.5f, float down = 0.5f);
    /// The paths of the controls below `path` at whose centre a press goes to something else. Triggers none.
    std::vector<std::string> CoveredControls(const std::string& path);
    /// Replaces an input field's text through the input method.
    void Type(std::string_view path, const std::string& text);
    /// Presses and releases the key of a letter or a digit.
    void Press(char key);
    /// Writes a PNG of the window.
    void Shot(const std::filesystem::path& file);

    /// Lays out and draws what has changed, as the event loop would between frames.
    void Draw();
    /// Gives the window the size that the game takes on a screen of that many pixels' height.
    void FitScreenHeight(int pixels);
    /// Takes the window off the screen, as minimising it does.
    void Hide();

private:
    /// Scrolls a point of an item into view, and tells where in the window it then is.
    QPoint Reveal(const QQuickItem& item, float across = 0.5f, float down = 0.5f);
    bool TakesPressAtCentre(const QQuickItem& item);

    Platform::Window& window_;
};
