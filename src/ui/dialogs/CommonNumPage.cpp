/*
 * Keeps one chosen number within the opener's range. Typing, the step buttons and the button for
 * the maximum all go through `Choose`, which clamps the number and redraws the field and the
 * description; `Confirm` then closes and reports it.
 */
#include "ui/dialogs/CommonNumPage.h"

#include <algorithm>

#include "core/text/StringExtend.h"

namespace {

constexpr const char* NumberField = "content/shop1/bottom/input";

}  // namespace

void CommonNumPage::OnOpen(CommonNumPageArg arg) {
    arg_ = std::move(arg);
    BindClose("content/shop1/title/btnClose");
    SetTextContent("content/shop1/title/lblTitle", arg_.title);

    const auto field = GetChild(NumberField);
    // Text that is no number counts as 0, which `Choose` raises to `minNum` if that is higher.
    SetInputFieldOnValueChanged(
        field, [this](const std::string& text) { Choose(StringExtend::TryGetInt(text).value_or(0)); });
    // The sum is 64-bit, so stepping past the largest int cannot overflow before the clamp.
    SetButtonAction(field / "btnAdd", [this] { Choose(curNum_ + 1LL); });
    SetButtonAction(field / "btnDel", [this] { Choose(curNum_ - 1LL); });
    SetButtonAction(field / "btnAll", [this] { Choose(arg_.maxNum); });
    SetButtonAction("content/shop1/bottom/btnConfirm", [this] { Confirm(); });
    // A line that only some numbers show, such as a loss, would otherwise move the buttons under the
    // finger. The ends of the range are where such lines come or go.
    lineRoom_ = std::max(arg_.getDes(arg_.minNum).size(), arg_.getDes(arg_.maxNum).size());
    Choose(1);
}

// The upper bound is applied last and wins: with a range of 1 to 0, `Choose(1)` gives 0, which
// `Confirm` does not report.
void CommonNumPage::Choose(std::int64_t number) {
    curNum_ =
        static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(number, arg_.minNum), arg_.maxNum));
    SetInputFieldContent(NumberField, std::to_string(curNum_));
    auto lines = arg_.getDes(curNum_);
    lineRoom_ = std::max(lineRoom_, lines.size());
    lines.resize(lineRoom_);
    SetItemList("content/shop1/listContent", lines,
                [this](const std::string& line, const Node& row) { SetTextContent(row / "lblName", line); });
}

void CommonNumPage::Confirm() {
    // Copied first, since the page may be reopened with another argument once closed.
    const auto confirm = arg_.confirm;
    const int number = curNum_;
    CloseCurPage();
    if (number != 0) confirm(number);
}
