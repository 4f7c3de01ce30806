#include "ui/dialogs/CommonConfirmPage.h"

void CommonConfirmPage::OnOpen(CommonConfirmPageArg arg) {
    const auto answer = [confirm = arg.confirm](bool isYes) {
        CloseCurPage();
        if (confirm) confirm(isYes);
    };
    SetButtonAction("mask", arg.isBgClose ? Action(CloseCurPage) : Action());
    SetTextContent("content/bg/txtTitle", arg.title);
    SetTextContent("content/bg/txtContent", arg.content);
    SetButtonAction("content/bg/btnConfirm", [answer] { answer(true); });
    SetButtonAction("content/bg/btnCancel", [answer] { answer(false); });
    SetActive("content/bg/btnCancel", !arg.isNotice);
    if (!arg.confirmLabel.empty()) SetTextContent("content/bg/btnConfirm/Text", arg.confirmLabel);
    if (!arg.cancelLabel.empty()) SetTextContent("content/bg/btnCancel/Text", arg.cancelLabel);
}
