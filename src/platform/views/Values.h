#pragma once

#include <QColor>
#include <QPointF>
#include <QVariant>

#include "engine/view/View.h"

namespace Platform {

QColor ToQt(Engine::Color color);
QVariant ToQt(const Engine::View::Value& value);
/// Empty for a kind of value that views do not carry.
Engine::View::Value FromQt(QVariant value);

/// The engine measures from the bottom of the canvas, and Qt from its top.
QPointF ToCanvas(Engine::Vector2 position);
Engine::Vector2 FromCanvas(QPointF point);

}  // namespace Platform
