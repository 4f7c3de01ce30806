#pragma once

#include <QQuickPaintedItem>

#include "engine/view/Screen.h"

namespace Platform {

/// Draws the screen's diagnostic labels and lines over everything else. Without any it is hidden.
class Overlay final : public QQuickPaintedItem {
public:
    explicit Overlay(QQuickItem& canvas);

    void Show(const Engine::Screen& screen);

private:
    void paint(QPainter* painter) override;

    std::vector<Engine::Screen::Label> labels_;
    std::vector<Engine::Screen::Line> lines_;
};

}  // namespace Platform
