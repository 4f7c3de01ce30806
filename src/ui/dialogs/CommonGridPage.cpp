#include "ui/dialogs/CommonGridPage.h"

void CommonGridPage::OnOpen(CommonGridPageArg arg) {
    BindClose();
    SetTextContent("content/title/lblTitle", arg.title);
    SetButtons("content/list", std::move(arg.options));
}
