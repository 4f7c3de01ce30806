/*
 * Adds ticking and bulk dismantling to a list page. Rows enter through `BindTick`, the toggle at
 * the top sets their boxes, and `DismantleTicked` runs the actions of the ticked ones under a
 * progress bar.
 */
#include "ui/framework/BulkListPage.h"

void BulkListPage::OpenBulkList(std::vector<std::string> tabs, std::vector<HelpEntry> help) {
    SetButtonAction("content/bottom/btnAllDec", [this] { DismantleTicked(); });
    ResetSelectAll();
    OpenList({std::move(tabs), std::move(help), "content/context/list"});
}

std::string BulkListPage::LockMark(bool isLocked) {
    return isLocked ? GetColorText(" [锁]", GameColor::LockColor) : "";
}

void BulkListPage::BindTick(const Node& row, bool isSpared, Action dismantle) {
    ticks_.push_back({SetToggleState(row / "toggle", false), isSpared, std::move(dismantle)});
}

void BulkListPage::OnReFocus() {
    ResetSelectAll();
    ListPage::OnReFocus();
}

// A refresh waits until the bulk run has ended, so the list is not rebuilt between its steps.
void BulkListPage::LateUpdate() {
    if (isStale_ && !bulk_.IsRunning()) RefreshList();
}

void BulkListPage::ResetSelectAll() {
    SetToggle("content/context/list/top/toggle", [this](bool isOn) {
        // Spared rows stay unticked here, but one ticked by hand is dismantled like the rest.
        for (const auto& tick : ticks_) tick.box->SetValue(isOn && !tick.isSpared);
    });
}

void BulkListPage::DismantleTicked() {
    std::vector<Action> steps;
    for (const auto& tick : ticks_) {
        if (tick.box->GetValue()) steps.push_back(tick.dismantle);
    }
    if (steps.empty()) return ErrorTip("没有选择任何装备");
    bulk_ = StartCoroutine(RunWithProgress("分解中...", std::move(steps)));
}
