#pragma once

#include <QObject>
#include <string>

namespace Platform {

/// Shows the game's markup on an item. This is the only place where a text becomes Qt's styled text, and
/// nothing of the text itself gets through unescaped.
void ShowMarkup(QObject& item, const std::string& markup);

/// What a reader sees on an item that has a `text`.
std::string ShownText(const QObject& item);

/// The markup that the item was last given, or else the template's own text.
std::string MarkupOf(const QObject& item);

}  // namespace Platform
