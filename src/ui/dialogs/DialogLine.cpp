/*
 * Breaks sentences to the dialog's width, using a measuring node on the canvas that gives both the
 * room and the width of a text.
 */
#include "ui/dialogs/DialogLine.h"

#include <variant>

#include "core/text/LineBreaks.h"
#include "core/text/Utf8.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIManager.h"

Elide::Fits FitsADialogLine() {
    const auto measure = UIManager::Canvas()->Find("dialogLine");
    const auto room = measure->view().GetOr<double>("width");
    return [measure, room](std::u32string_view text) {
        const auto width = measure->view().Call("widthOf", {Utf8::Encode(text)});
        // A result that is not a double means no measurement, and counts as fitting.
        return !std::holds_alternative<double>(width) || std::get<double>(width) <= room;
    };
}

std::string InDialogLines(std::string_view sentence) {
    return Utf8::Encode(LineBreaks::AtPauses(Utf8::Decode(sentence), U" ，。：；！？", FitsADialogLine()));
}
