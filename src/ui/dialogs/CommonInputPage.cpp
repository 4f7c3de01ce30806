/*
 * Asks for a line of text and hands it to the opener along with which button was tapped; a tap on
 * the shade closes without calling back.
 */
#include "ui/dialogs/CommonInputPage.h"

void CommonInputPage::OnOpen(CommonInputPageArg arg) {
    const auto input = GetChild("content/bg/input");
    const auto answer = [this, input, confirm = arg.confirm](bool isConfirmed) {
        // Read before closing, while the field still belongs to this opening.
        const auto text = GetInputFieldText(input);
        CloseCurPage();
        if (confirm) confirm(isConfirmed, text);
    };
    SetButtonAction("mask", CloseCurPage);
    SetTextContent("content/bg/txtTitle", arg.title);
    SetInputFieldContent(input, arg.input);
    SetButtonAction("content/bg/btnConfirm", [answer] { answer(true); });
    SetButtonAction("content/bg/btnCancel", [answer] { answer(false); });
}
