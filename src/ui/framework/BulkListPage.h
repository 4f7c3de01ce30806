#pragma once

#include <vector>

#include "ui/framework/ListPage.h"

/// A list page whose rows can be ticked and then dismantled together.
class BulkListPage : public ListPage {
protected:
    void OpenBulkList(std::vector<std::string> tabs, std::vector<HelpEntry> help);

    /// Ticks do not survive this.
    template <class List, class Render>
    void SetRows(List records, Render render) {
        ticks_.clear();
        isStale_ = false;
        ListPage::SetRows(std::move(records), std::move(render));
    }

    /// What follows the name of a locked record; empty for any other.
    static std::string LockMark(bool isLocked);

    /// For each row as it is drawn. "Select all" passes over a spared row, but the player may tick it.
    void BindTick(const Node& row, bool isSpared, Action dismantle);

    /// Redraws at the end of the frame: once, however many dismantle replies come in it. While a bulk
    /// dismantle is under way the list waits for its end, so that the rows are not drawn again for every
    /// few replies.
    void RefreshSoon() { isStale_ = true; }

    void OnReFocus() override;
    void LateUpdate() override;

private:
    struct Tick {
        Handle<Engine::Toggle> box;
        bool isSpared;
        Action dismantle;
    };

    void ResetSelectAll();
    void DismantleTicked();

    std::vector<Tick> ticks_;
    bool isStale_ = false;
    Engine::RoutineHandle bulk_;
};
