/*
 * Opens lists whose content comes from the opener's callback, which runs during `OnOpen` and is
 * called unchecked, so it must be set.
 */
#include "ui/dialogs/CommonListPage.h"

void CommonListPage::OnOpen(CommonListPageArg arg) {
    const auto list = GetChild("content/list");
    BindClose(list / "btnClose");
    SetTextContent(list / "txtTitle", arg.title);
    // A pooled page may still be scrolled from its last use.
    ScrollToTop(list / "items");
    arg.listRender(list / "items");
}

void CommonTabListPage::OnOpen(OpenArg fill) {
    const auto list = GetChild("content/list");
    BindClose(list / "btnClose");
    ScrollToTop(list / "items");
    fill(list / "txtTitle", list / "tabs", list / "items");
}
