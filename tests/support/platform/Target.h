#pragma once

#include <string>
#include <vector>

#include "platform/Stage.h"

class QQuickItem;

/// Something on the screen that a player can use right now. It lasts until the next frame.
class Target {
public:
    /// A backdrop takes the taps that miss everything else: a shade, or the blank part of a panel.
    enum class Kind { Button, Backdrop, Field, List };

    /// All that is shown, enabled and not under a shade, in the order of drawing. Draw the window first.
    static std::vector<Target> On(Platform::Stage& stage);

    Kind kind() const { return kind_; }
    /// The names from the scene's root down. The rows of a list share one path.
    const std::string& path() const { return path_; }

    /// Clicks a point of its part in view, given in parts of the width and height from the top left.
    void Click(double across = 0.5, double down = 0.5) const;
    /// Scrolls a list to a place between 0, its top, and 1.
    void Scroll(double share) const;

private:
    Target(Kind kind, std::string path, QQuickItem& item)
        : kind_(kind), path_(std::move(path)), item_(&item) {}
    static void Collect(QQuickItem& parent, const std::string& parentPath, std::vector<Target>& targets);

    Kind kind_;
    std::string path_;
    QQuickItem* item_;
};
