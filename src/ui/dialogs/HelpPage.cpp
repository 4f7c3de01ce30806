/*
 * Lists the help entries in the order given, numbered from 1, so a first entry titled "Rules"
 * reads "1.Rules".
 */
#include "ui/dialogs/HelpPage.h"

void HelpPage::OnOpen(std::vector<HelpEntry> entries) {
    const auto list = GetChild("content/common/listContent");
    BindClose("content/common/title/btnClose");
    ScrollToTop(list);
    SetItemList(list, static_cast<int>(entries.size()), [this, entries](int index, const Node& row) {
        SetTextContent(row / "txtTitle", "{0}.{1}", index + 1, entries[index].title);
        SetTextContent(row / "txtContent", entries[index].text);
    });
}
