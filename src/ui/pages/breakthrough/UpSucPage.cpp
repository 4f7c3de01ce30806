#include "ui/pages/breakthrough/UpSucPage.h"

void UpSucPage::OnOpen(UpSucPageArg arg) {
    BindClose("content/btnClose");
    SetTextContent("content/txtState", arg.state);
    ScrollToTop("content/listContent");
    SetItemList("content/listContent", std::move(arg.list),
                [this](const UpSucPageArg::Change& change, const Node& row) {
                    SetTextContent(row / "lblName", change.label);
                    SetTextContent(row / "lblName/text1", change.oldValue);
                    SetTextContent(row / "lblName/text2", change.newValue);
                });
}
