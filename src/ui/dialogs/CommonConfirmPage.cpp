/*
 * Fills one dialog that serves for questions, choices and notices. Both buttons share a handler
 * that closes before it answers, so a page that the callback opens is not the one closed.
 */
#include "ui/dialogs/CommonConfirmPage.h"

void CommonConfirmPage::OnOpen(CommonConfirmPageArg arg) {
    const auto answer = [confirm = arg.confirm](bool isYes) {
        CloseCurPage();
        if (confirm) confirm(isYes);
    };
    // The page is pooled, so an empty action has to displace the one an earlier opening bound.
    SetButtonAction("mask", arg.isBgClose ? Action(CloseCurPage) : Action());
    SetTextContent("content/bg/txtTitle", arg.title);
    SetTextContent("content/bg/txtContent", arg.content);
    SetButtonAction("content/bg/btnConfirm", [answer] { answer(true); });
    SetButtonAction("content/bg/btnCancel", [answer] { answer(false); });
    SetActive("content/bg/btnCancel", !arg.isNotice);
    SetTextContent("content/bg/btnConfirm", arg.confirmLabel);
    SetTextContent("content/bg/btnCancel", arg.cancelLabel);
}
