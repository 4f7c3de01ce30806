/*
 * Turns the game's markup into the text of a Qt item and keeps the markup itself in a dynamic
 * property of that item. ShowMarkup parses it into runs, chooses one format for the whole text and
 * writes the result. Reading goes the other way without touching Qt's tags: MarkupOf returns the
 * stored markup, and ShownText reduces that to plain text.
 */
#include "platform/views/StyledText.h"

#include <QQmlProperty>
#include <algorithm>

#include "engine/view/Markup.h"
#include "platform/views/Values.h"

namespace Platform {
namespace {

// The values of Text.textFormat.
constexpr int PlainTextFormat = 0;
constexpr int StyledTextFormat = 4;

/// A dynamic property that keeps what the program wrote.
constexpr const char* MarkupProperty = "gameMarkup";

/// Styled text drops leading blanks, folds the others into one and ignores line breaks.
QString Escaped(const std::string& text) {
    QString escaped;
    bool isAfterLetter = false;
    // Escaping comes before any tag is added, so a "<" from the game stays a character. Of several
    // blanks, the first after a letter stays a plain one, where a line may wrap, and the rest
    // become fixed: "a", two blanks and "b" give "a &nbsp;b".
    for (const QChar letter : QString::fromStdString(text).toHtmlEscaped()) {
        if (letter == u'\n') {
            escaped += u"<br>";
        } else if (letter.isSpace() && !isAfterLetter) {
            escaped += u"&nbsp;";
        } else {
            escaped += letter;
        }
        isAfterLetter = !letter.isSpace();
    }
    return escaped;
}

QString Styled(const std::vector<Engine::Markup::Run>& runs) {
    QString styled;
    for (const auto& run : runs) {
        QString text = Escaped(run.text);
        if (run.color) {
            // One `arg` call fills both places in a single pass, so a "%1" inside the game's text
            // is not taken for a placeholder.
            text = QStringLiteral("<font color=\"%1\">%2</font>")
                       .arg(ToQt(*run.color).name(QColor::HexArgb), text);
        }
        if (run.link) text = QStringLiteral("<a href=\"%1\">%2</a>").arg(QString::number(*run.link), text);
        styled += text;
    }
    return styled;
}

}  // namespace

void ShowMarkup(QObject& item, const std::string& markup) {
    const auto stored = QByteArray::fromStdString(markup);
    // Showing the same markup again costs no new layout. An item that was never given any holds an
    // invalid variant, which differs even from empty markup, so the first call gets past this
    // line.
    if (item.property(MarkupProperty) == QVariant(stored)) return;
    item.setProperty(MarkupProperty, stored);

    const auto runs = Engine::Markup::Parse(markup);
    const auto formatNow = item.property("textFormat");
    // An item without a `textFormat` cannot show tags, so it gets the plain text even if the runs
    // have colors or links.
    const bool isStyled = formatNow.isValid() &&
                          std::ranges::any_of(runs, [](const auto& run) { return run.color || run.link; });
    const int format = isStyled ? StyledTextFormat : PlainTextFormat;
    const QQmlProperty text(&item, QStringLiteral("text"));
    if (formatNow.isValid() && formatNow.toInt() != format) {
        // The old text must never be read in the new format.
        text.write(QString());
        item.setProperty("textFormat", format);
    }
    text.write(isStyled ? Styled(runs) : QString::fromStdString(Engine::Markup::Plain(markup)));
}

std::string ShownText(const QObject& item) {
    return Engine::Markup::Plain(MarkupOf(item));
}

std::string MarkupOf(const QObject& item) {
    const auto stored = item.property(MarkupProperty);
    if (stored.isValid()) return stored.toByteArray().toStdString();
    return Engine::Markup::Literal(item.property("text").toString().toStdString());
}

}  // namespace Platform
